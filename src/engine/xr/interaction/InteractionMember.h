#pragma once

#include "engine/xr/interaction/InteractionArgs.h"

namespace Zelvo::Engine {

/// What interactors and interactables have in common. See docs/xr.md for the order of things.
/// A subclass that overrides a life-cycle hook must call its base's.
class InteractionMember : public Component {
public:
    static void Describe(Type<InteractionMember>& type);

    /// The one set in the scene, or else the first there is. One is made if there is none.
    Ref<InteractionManager> Manager();

    /// Two meet only if they share one of these. They have nothing to do with their objects' layers.
    LayerMask interactionLayers = LayerMask::Everything();

    SceneEvent<HoverEnterArgs> HoverEntered;
    SceneEvent<HoverExitArgs> HoverExited;
    SceneEvent<SelectEnterArgs> SelectEntered;
    SceneEvent<SelectExitArgs> SelectExited;

protected:
    void OnEnable() override { Manager(); }
    /// As Manager, but none in place of looking for one.
    Ref<InteractionManager> JoinedManager() const { return _joined; }

    // These only raise the events. The lists are already up to date, so an override may skip or delay its base.
    virtual void OnHoverEntered(const HoverEnterArgs& args) { HoverEntered.Invoke(args); }
    virtual void OnHoverExited(const HoverExitArgs& args) { HoverExited.Invoke(args); }
    virtual void OnSelectEntered(const SelectEnterArgs& args) { SelectEntered.Invoke(args); }
    virtual void OnSelectExited(const SelectExitArgs& args) { SelectExited.Invoke(args); }

private:
    friend class InteractionLedger;
    friend class InteractionManager;

    virtual void Join(InteractionManager& manager) = 0;

    Ref<InteractionManager> _interactionManager;
    Ref<InteractionManager> _joined;
};

} // namespace Zelvo::Engine
