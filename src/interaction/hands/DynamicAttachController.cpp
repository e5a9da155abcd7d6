#include "interaction/hands/DynamicAttachController.h"

namespace Zelvo::XRInteractionKit::Interaction {

void DynamicAttachController::Describe(Type<DynamicAttachController>& type) {
    using Self = DynamicAttachController;
    type.Field("handsEnabledCommand", &Self::handsEnabledCommand)
        .Field("controllersEnabledCommand", &Self::controllersEnabledCommand)
        .Field("areHandsBeingTracked", &Self::areHandsBeingTracked)
        .Field("grabInteractable", &Self::grabInteractable)
        .Operation("SetDynamicAttach", &Self::SetDynamicAttach);
}

void DynamicAttachController::OnEnable() {
    if (!grabInteractable) grabInteractable = GetComponentInChildren<GrabInteractable>();
    _watch.Start({handsEnabledCommand, controllersEnabledCommand, areHandsBeingTracked},
                 {this, &DynamicAttachController::CheckState});
    CheckState();
}

void DynamicAttachController::CheckState() const {
    const bool hands = handsEnabledCommand->Value(), controllers = controllersEnabledCommand->Value();
    if (hands || controllers) SetDynamicAttach(hands && controllers ? areHandsBeingTracked->Value() : hands);
}

} // namespace Zelvo::XRInteractionKit::Interaction
