/*
 * Raises an event once the headset reports an accepted tracking state, and lets scenes switch the
 * tracking type of a camera's pose driver. The first component polls its action each frame until
 * it succeeds, while the second acts only when called.
 */
#include "xr/input/HeadTracking.h"

namespace Zelvo::XRInteractionSystem::Input {

void HmdTrackingState::Describe(Type<HmdTrackingState>& type) {
    type.Field("_actionProperty", &HmdTrackingState::_actionProperty)
        .Field("OnTrackingSuccess", &HmdTrackingState::OnTrackingSuccess)
        .Field("debugValue", &HmdTrackingState::debugValue)
        .Field("validStates", &HmdTrackingState::validStates);
}

void HmdTrackingState::OnFrame() {
    const int state = _actionProperty.Value().As<int>();
    if (debugValue) Log::Info("HMD Tracking State: " + ToText(state));
    // The whole number has to match: with 3 and 15 listed, 7 is passed over although it contains
    // the bits of 3.
    if (std::ranges::count(validStates, state) == 0) return;
    OnTrackingSuccess.Invoke();
    // Disabling ends the polling and, through OnDisable, the action's own enabling. Enabling the
    // component again starts a new wait.
    SetEnabled(false);
}

void CameraTrackingSetter::Describe(Type<CameraTrackingSetter>& type) {
    using Self = CameraTrackingSetter;
    type.Field("trackedPoseDriver", &Self::trackedPoseDriver)
        .Operation("SetPositionAndRotation", &Self::SetPositionAndRotation)
        .Operation("SetRotationOnly", &Self::SetRotationOnly);
}

bool CameraTrackingSetter::ReferenceExists() {
    // A driver found here is kept, so later calls skip the search.
    if (!trackedPoseDriver) trackedPoseDriver = GetComponent<TrackedPoseDriver>();
    if (!trackedPoseDriver) Log::Warning("No tracked pose driver found", this);
    return static_cast<bool>(trackedPoseDriver);
}

void CameraTrackingSetter::SetPositionAndRotation() {
    if (ReferenceExists()) trackedPoseDriver->trackingType = TrackingType::RotationAndPosition;
}

void CameraTrackingSetter::SetRotationOnly() {
    if (ReferenceExists()) trackedPoseDriver->trackingType = TrackingType::RotationOnly;
}

} // namespace Zelvo::XRInteractionSystem::Input
