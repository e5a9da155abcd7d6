#pragma once

#include "engine/physics/Collider.h"
#include "engine/xr/interaction/InteractionMember.h"

namespace Zelvo::Engine {

enum class SelectMode {
    Single,   ///< A new holder takes it from the old.
    Multiple, ///< Several hands may hold it, though a socket never shares.
};

enum class UpdatePhase { PhysicsStep, Frame, AfterFrame };

/// Something that interactors can hover, select and activate.
class BaseInteractable : public InteractionMember {
public:
    static void Describe(Type<BaseInteractable>& type);
    ~BaseInteractable() override;

    // Both in the order they began.
    const std::vector<Ref<BaseInteractor>>& Hovering() const { return _hovering; }
    const std::vector<Ref<BaseInteractor>>& Selecting() const { return _selecting; }
    bool IsHovered() const { return !_hovering.empty(); }
    bool IsSelected() const { return !_selecting.empty(); }
    /// None when nothing holds it.
    Ref<BaseInteractor> FirstSelecting() const { return IsSelected() ? _selecting.front() : Ref<BaseInteractor>(); }

    /// Those by which it is found. Unless the scene lists them, they are the solid ones on and below its object when
    /// it is first enabled, or the triggers if none is solid; those of an interactable further down are left out.
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }

    // Asked in each frame, also of a hover or a selection that is under way.
    virtual bool IsHoverableBy(Ref<BaseInteractor> /*interactor*/) { return true; }
    virtual bool IsSelectableBy(Ref<BaseInteractor> /*interactor*/) { return true; }

    SelectMode selectMode = SelectMode::Single;

    /// The activate input of a hand that holds it has been pressed, or let go again.
    SceneEvent<ActivateArgs> Activated;
    SceneEvent<DeactivateArgs> Deactivated;

protected:
    void OnDestroy() override;

    virtual void OnActivated(const ActivateArgs& args) { Activated.Invoke(args); }
    virtual void OnDeactivated(const DeactivateArgs& args) { Deactivated.Invoke(args); }
    /// Called by the manager in every phase while this is enabled; in Frame, after hovers and selections are settled.
    virtual void ProcessInteractable(UpdatePhase /*phase*/) {}

private:
    friend class InputInteractor;
    friend class InteractionLedger;
    friend class InteractionManager;

    void Join(InteractionManager& manager) final;
    void CollectColliders();
    /// Ahead of every hook, whatever those do. It must not call out.
    virtual void NoteHoldersChanged() {}
    /// Ahead of each search for targets, so that it is found where its holder has just carried it.
    virtual void FollowHolder() {}

    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<BaseInteractor>> _hovering, _selecting;
    std::vector<int> _colliderIds;
    std::size_t _joinOrder = 0; ///< Among those of its manager; 0 before it joins one.
};

/// An interactable that stays where it is, and only raises its events.
class SimpleInteractable : public BaseInteractable {};

} // namespace Zelvo::Engine
