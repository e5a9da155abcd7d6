#pragma once

#include "engine/xr/interactables/BaseInteractable.h"
#include "engine/xr/interactors/BaseInteractor.h"

namespace Zelvo::Engine {

/// Decides, in each frame and ahead of ordinary components, who hovers and holds what. See docs/xr.md.
/// The three select operations ignore an empty reference, and a pair that is already as they ask.
class InteractionManager : public Component {
public:
    static constexpr int FrameOrder = -100;

    static void Describe(Type<InteractionManager>& type);

    /// The first that was created and is still there, or else a new one in the active scene.
    static Ref<InteractionManager> Default();

    /// Selects without a test and without a need for input. Whoever has to let go for it does so without SelectExit.
    /// Every grab comes through here, so an override may refuse it.
    virtual void SelectEnter(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable);
    /// Every release comes through here, so an override may refuse it.
    virtual void SelectExit(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable);
    /// Ends the selection as cancelled. Nothing can refuse this.
    void SelectCancel(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable);

    // Whether switches, layers and the tests of both sides allow it.
    static bool CanHover(BaseInteractor& interactor, BaseInteractable& interactable);
    static bool CanSelect(BaseInteractor& interactor, BaseInteractable& interactable);

    /// None unless the collider belongs to one of its interactables, and that is enabled.
    Ref<BaseInteractable> InteractableOf(const Collider& collider) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override { ProcessInteractables(UpdatePhase::PhysicsStep); }
    void OnFrame() override;
    void OnAfterFrame() override { ProcessInteractables(UpdatePhase::AfterFrame); }

private:
    friend class BaseInteractable;
    friend class BaseInteractor;
    friend class InteractionLedger;

    /// One that joined, in the order of joining.
    struct Turn {
        std::size_t order;
        Ref<BaseInteractable> interactable;
        bool onlyFollows = false; ///< See OnlyFollowsItsHolder.
    };

    template <class Step>
    void ForEachInteractor(Step step);
    static void Carry(BaseInteractor& interactor);
    static void UpdateHovers(BaseInteractor& interactor);
    void UpdateSelections(BaseInteractor& interactor);
    void ProcessInteractables(UpdatePhase phase);
    /// Gives it its turns from now on, if its kind may have something to do in them.
    void Wake(BaseInteractable& interactable);
    /// Whether its kind's turn does nothing but follow its holder outside the physics step, and so nothing while nobody
    /// holds it: those turns are skipped, and it is woken by a grab.
    static bool OnlyFollowsItsHolder(const BaseInteractable& interactable);

    // In the order they joined. They stay while they are switched off, and drop out once destroyed.
    std::vector<Ref<BaseInteractor>> _interactors;
    /// The interactables that take turns. An idle one is left out, since a turn of it changes nothing: one of a kind
    /// whose turn is empty, and one of a kind that only follows its holder while nobody holds it.
    std::vector<Turn> _turns;
    std::size_t _joinedInteractables = 0;
    std::unordered_map<int, Ref<BaseInteractable>> _byCollider; ///< By instance id.
};

} // namespace Zelvo::Engine
