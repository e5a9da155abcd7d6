/*
 * Hover events are turned into an impulse for one hand, and the components differ in where they
 * find it. For a socket or a contact tool it is looked for beside the first interactor that
 * selects the arriving object or tool; for an interactable, beside the interactor that hovers.
 */
#include "interaction/haptics/TouchVibration.h"

#include "engine/xr/interactors/SocketInteractor.h"
#include "interaction/ComponentBeside.h"

namespace Zelvo::XRInteractionKit {
namespace {

// Only the first selecting interactor is asked, so a second hand on the same object is not found.
Ref<InputInteractor> HandHolding(Ref<BaseInteractable> interactable) {
    return interactable ? ComponentBeside<InputInteractor>(interactable->FirstSelecting()) : nullptr;
}

} // namespace

namespace Interaction::Interactors::Behaviours {

void SocketVibrationBehaviour::OnCreate() {
    const Ref<SocketInteractor> socket = GetComponent<SocketInteractor>();
    // Added at creation, since there is no OnDisable to take it off and each enabling would add it
    // once more.
    if (socket) socket->HoverEntered.Add(this, &SocketVibrationBehaviour::HandleHoverEntered);
}

void SocketVibrationBehaviour::HandleHoverEntered(const HoverEnterArgs& args) {
    // An object that no hand holds, such as one that falls into the zone, causes no vibration.
    if (const Ref<InputInteractor> hand = HandHolding(args.interactable)) SendVibrationToHand(hand);
}

} // namespace Interaction::Interactors::Behaviours

namespace Interaction::Interactables::Behaviours {

void InteractableVibrationBehaviour::OnEnable() {
    _subscriptions.Add(GetComponent<BaseInteractable>(), &BaseInteractable::HoverEntered, this,
                       &InteractableVibrationBehaviour::HandleHoverEntered);
}

void InteractableVibrationBehaviour::HandleHoverEntered(const HoverEnterArgs& args) {
    if (const auto hand = ComponentBeside<InputInteractor>(args.interactor)) SendVibrationToHand(hand);
}

} // namespace Interaction::Interactables::Behaviours

namespace ContactTool {

void ContactToolReceiverVibrationBehaviour::OnCreate() {
    const Ref<XRContactToolReceiver> receiver = GetComponent<XRContactToolReceiver>();
    if (receiver) receiver->OnHoverEnter.Add(this, &ContactToolReceiverVibrationBehaviour::HandleHoverEnter);
}

void ContactToolReceiverVibrationBehaviour::HandleHoverEnter(const XRActionEventArgs& args) {
    // The path runs from the tool to its grab interactable and on to whatever selects that; a
    // break at any step ends in the warning.
    const Ref<InputInteractor> hand = args.ContactTool ? HandHolding(args.ContactTool->GetGrabInteractable()) : nullptr;
    if (!hand) return Log::Warning("No hand found. Vibration not sent.", this);
    SendVibrationToHand(hand);
}

} // namespace ContactTool
} // namespace Zelvo::XRInteractionKit
