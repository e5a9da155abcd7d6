/*
 * Switches a hand skeleton driver between following the tracked joints and following none. An
 * assigned pose empties the driver's joint list and a released one has it found again from the
 * root; either way the driver is then initialized anew, so that it works from the list as it now
 * stands.
 */
#include "xr/gestures/FingerTrackingController.h"

namespace Zelvo::XRHands {

void FingerTrackingController::Describe(Type<FingerTrackingController>& type) {
    using Self = FingerTrackingController;
    type.Field("handSkeletonDriver", &Self::handSkeletonDriver)
        .Operation("ChangeFingerTracking", &Self::ChangeFingerTracking)
        .Operation("StopFingerTracking", &Self::StopFingerTracking)
        .Operation("StartFingerTracking", &Self::StartFingerTracking);
}

void FingerTrackingController::ChangeFingerTracking(bool isPoseAssigned) {
    // Only this entry tests for activity; calling the stop or start operation directly acts on the
    // driver in any case.
    if (!Owner().IsActiveInScene()) return;
    isPoseAssigned ? StopFingerTracking() : StartFingerTracking();
}

void FingerTrackingController::StopFingerTracking() {
    handSkeletonDriver->jointReferences.clear();
    handSkeletonDriver->InitializeFromReferences();
    Log::Info("[HandPoseSetter] Finger tracking stopped.");
}

void FingerTrackingController::StartFingerTracking() {
    handSkeletonDriver->FindJointsFromRoot();
    handSkeletonDriver->InitializeFromReferences();
    Log::Info("[HandPoseSetter] Finger tracking started.");
}

} // namespace Zelvo::XRHands
