#include "interaction/hands/PicoGrabDetector.h"

#include "engine/input/InputSystem.h"
#include "engine/xr/interactables/BaseInteractable.h"

namespace Zelvo::XRHands {

void PicoGrabDetector::Describe(Type<PicoGrabDetector>& type) {
    type.Field("indexPoint", &PicoGrabDetector::indexPoint)
        .Field("thumbPoint", &PicoGrabDetector::thumbPoint)
        .Field("selectedHand", &PicoGrabDetector::selectedHand)
        .Field("minGrabDistance", &PicoGrabDetector::minGrabDistance)
        .Field("currentHeadsetName", &PicoGrabDetector::currentHeadsetName)
        .Field("OnGrabChanged", &PicoGrabDetector::OnGrabChanged)
        .Operation("DetectGrab", &PicoGrabDetector::DetectGrab)
        .Operation("TriggerSelectAction", &PicoGrabDetector::TriggerSelectAction);
}

void PicoGrabDetector::DetectGrab() {
    TriggerSelectAction(glm::distance(indexPoint->Position(), thumbPoint->Position()) < minGrabDistance);
}

void PicoGrabDetector::TriggerSelectAction(bool isGrabbing) {
    if (isGrabbing == prevGrabState) return;
    Write(isGrabbing);
    OnGrabChanged.Invoke(isGrabbing);
}

void PicoGrabDetector::OnFrame() {
    const std::string headset = currentHeadsetName->Text();
    if (IsBlank(headset) || ContainsIgnoreCase(headset, "pico")) DetectGrab();
}

void PicoGrabDetector::Write(bool isGrabbing) {
    prevGrabState = isGrabbing;
    Inputs().SetAimHandPressed(selectedHand == Handedness::Right ? selectedHand : Handedness::Left, isGrabbing);
}

void PicoGrabInteractorController::Describe(Type<PicoGrabInteractorController>& type) {
    type.Field("nearFarInteractor", &PicoGrabInteractorController::nearFarInteractor)
        .Field("picoGrabDetector", &PicoGrabInteractorController::picoGrabDetector)
        .Operation("HandleGrabEvent", &PicoGrabInteractorController::HandleGrabEvent);
}

void PicoGrabInteractorController::HandleGrabEvent(bool isGrabbing) {
    NearFarInteractor& hand = *nearFarInteractor;
    if (!isGrabbing) return hand.EndManualInteraction();
    if (!hand.HasSelection() && !hand.ValidTargets().empty()) hand.StartManualInteraction(hand.ValidTargets().front());
}

void PicoGrabInteractorController::OnEnable() {
    _subscriptions.Add(picoGrabDetector, &PicoGrabDetector::OnGrabChanged, this,
                       &PicoGrabInteractorController::HandleGrabEvent);
}

} // namespace Zelvo::XRHands
