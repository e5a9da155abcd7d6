#pragma once

#include "interaction/handlers/XRInteractionEventHandlerBase.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::Utils {

/// Raises an interactable's events again as its own, but only for interactors of one kind.
class InteractableEventFilter : public Interactors::InteractableListener {
public:
    struct HoverEvents {
        static void Describe(Type<HoverEvents>& type);

        SceneEvent<HoverEnterArgs> OnHoverEntered;
        SceneEvent<HoverExitArgs> OnHoverExited;
    };

    struct SelectEvents {
        static void Describe(Type<SelectEvents>& type);

        SceneEvent<SelectEnterArgs> OnSelectEntered;
        SceneEvent<SelectExitArgs> OnSelectExited;
    };

    struct ActivateEvents {
        static void Describe(Type<ActivateEvents>& type);

        SceneEvent<ActivateArgs> OnActivated;
        SceneEvent<DeactivateArgs> OnDeactivated;
    };

    static void Describe(Type<InteractableEventFilter>& type);

    void AddTargetGadget(Ref<GadgetTag> tag) { _targetGadgets.push_back(tag); }
    void ClearTargetGadget() { _targetGadgets.clear(); }
    void ClearAndAddTargetGadget(Ref<GadgetTag> tag) { _targetGadgets = {tag}; }

    HoverEvents hoverEvents;
    SelectEvents selectEvents;
    ActivateEvents activateEvents;

private:
    void OnHoverEntered(const HoverEnterArgs& args) override { Pass(args, hoverEvents.OnHoverEntered); }
    void OnHoverExited(const HoverExitArgs& args) override { Pass(args, hoverEvents.OnHoverExited); }
    void OnSelectEntered(const SelectEnterArgs& args) override { Pass(args, selectEvents.OnSelectEntered); }
    void OnSelectExited(const SelectExitArgs& args) override { Pass(args, selectEvents.OnSelectExited); }
    void OnActivated(const ActivateArgs& args) override { Pass(args, activateEvents.OnActivated); }
    void OnDeactivated(const DeactivateArgs& args) override { Pass(args, activateEvents.OnDeactivated); }

    template <class Args>
    void Pass(const Args& args, const SceneEvent<Args>& event) const {
        if (IsTargetInteractorValid(args.interactor)) event.Invoke(args);
    }
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::Utils
