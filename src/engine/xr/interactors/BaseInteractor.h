#pragma once

#include "engine/physics/Physics.h"
#include "engine/xr/interaction/InteractionMember.h"

namespace Zelvo::Engine {

/// Something that hovers and selects interactables: a hand, a ray or a socket.
class BaseInteractor : public InteractionMember {
public:
    using Interactables = std::vector<Ref<BaseInteractable>>;

    static void Describe(Type<BaseInteractor>& type);
    ~BaseInteractor() override;

    // Both in the order they began. The first of an empty list is none.
    const Interactables& Hovered() const { return _hovered; }
    const Interactables& Selected() const { return _selected; }
    Ref<BaseInteractable> FirstHovered() const;
    Ref<BaseInteractable> FirstSelected() const;
    bool HasSelection() const { return !_selected.empty(); }
    bool IsHovering(Ref<BaseInteractable> interactable) const;
    bool IsSelecting(Ref<BaseInteractable> interactable) const;

    /// What was in its reach and shared a layer with it when the manager last looked, the nearest first. One that has
    /// been destroyed since is empty.
    const Interactables& ValidTargets() const { return _targets; }
    bool SharesLayerWith(const BaseInteractable& interactable) const;

    /// Where it holds things. Unless the scene names one, this is a child that is made on first use, and may be moved.
    Transform& AttachTransform();

    // Switching one off ends what is under way with the next frame.
    bool AllowsHover() const { return _allowHover; }
    bool AllowsSelect() const { return _allowSelect; }
    void SetAllowHover(bool allow) { _allowHover = allow; }
    void SetAllowSelect(bool allow) { _allowSelect = allow; }

    /// Whether it means to hold things: a socket's switch, or a hand's select input.
    virtual bool IsSelectActive() const { return _allowSelect; }
    // Asked in each frame, also of a hover or a selection that is under way.
    virtual bool CanHover(Ref<BaseInteractable> /*interactable*/) { return true; }
    virtual bool CanSelect(Ref<BaseInteractable> /*interactable*/) { return true; }

    /// Asks the manager for a selection that input cannot end.
    void StartManualInteraction(Ref<BaseInteractable> interactable);
    /// Asks the manager to end that selection, if there is one.
    void EndManualInteraction();
    bool IsInManualInteraction() const { return IsSelecting(_manualTarget); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

    /// Lists what is in reach, the nearest first. It must not call out. The base looks in its zone: the trigger
    /// colliders that its object had when it was enabled, or else those below it.
    virtual void FindTargets(const OverlapSurvey& survey, Interactables& targets);
    /// Its turn in a frame, once hovers are settled, to ask the manager for what it wants.
    virtual void Act() {}

    /// The interactable of the collider, unless it shares no layer with this or carries this.
    Ref<BaseInteractable> TargetOf(const Collider& collider);
    /// Whether the target is still there, and may be selected.
    bool MayTake(Ref<BaseInteractable> target);

private:
    friend class InteractionLedger;
    friend class InteractionManager;

    void Join(InteractionManager& manager) final;
    void UpdateTargets(const OverlapSurvey& survey);
    /// Whether it holds one thing only, and shares that with nobody.
    virtual bool IsExclusive() const { return false; }
    // Ahead of every hook, whatever those do. They must not call out.
    virtual void NoteTaken() {}
    virtual void NoteLost(BaseInteractable& /*interactable*/) {}

    Ref<Transform> _attachTransform;
    bool _allowHover = true, _allowSelect = true;
    std::vector<Ref<Collider>> _zone;
    Interactables _targets, _hovered, _selected;
    Ref<BaseInteractable> _manualTarget;
};

} // namespace Zelvo::Engine
