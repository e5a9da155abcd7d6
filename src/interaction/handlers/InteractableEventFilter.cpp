#include "interaction/handlers/InteractableEventFilter.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::Utils {

void InteractableEventFilter::HoverEvents::Describe(Type<HoverEvents>& type) {
    type.Field("OnHoverEntered", &HoverEvents::OnHoverEntered).Field("OnHoverExited", &HoverEvents::OnHoverExited);
}

void InteractableEventFilter::SelectEvents::Describe(Type<SelectEvents>& type) {
    type.Field("OnSelectEntered", &SelectEvents::OnSelectEntered)
        .Field("OnSelectExited", &SelectEvents::OnSelectExited);
}

void InteractableEventFilter::ActivateEvents::Describe(Type<ActivateEvents>& type) {
    type.Field("OnActivated", &ActivateEvents::OnActivated).Field("OnDeactivated", &ActivateEvents::OnDeactivated);
}

void InteractableEventFilter::Describe(Type<InteractableEventFilter>& type) {
    using Self = InteractableEventFilter;
    type.Base<InteractableListener>()
        .Field("hoverEvents", &Self::hoverEvents)
        .Field("selectEvents", &Self::selectEvents)
        .Field("activateEvents", &Self::activateEvents)
        .Operation("AddTargetGadget", &Self::AddTargetGadget)
        .Operation("ClearTargetGadget", &Self::ClearTargetGadget)
        .Operation("ClearAndAddTargetGadget", &Self::ClearAndAddTargetGadget);
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::Utils
