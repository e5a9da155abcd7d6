/*
 * Finds the head-mounted device, then watches the runtime's user presence and raises an event when
 * it changes. While no device is known, each frame looks for it again before it checks presence,
 * so one that is found is used in the same frame.
 */
#include "xr/headset/HMDStateDetector.h"

#include "engine/input/InputSystem.h"
#include "engine/xr/runtime/XrPlugin.h"

namespace Zelvo::XRInteractionSystem {

void HMDStateDetector::Describe(Type<HMDStateDetector>& type) {
    type.Field("OnHMDRemoved", &HMDStateDetector::OnHMDRemoved)
        .Field("OnHMDActive", &HMDStateDetector::OnHMDActive)
        .Operation("TryInitializeHeadDevice", &HMDStateDetector::TryInitializeHeadDevice)
        .Operation("CheckHMDWithUserPresence", &HMDStateDetector::CheckHMDWithUserPresence);
}

void HMDStateDetector::OnFrame() {
    if (!headDevice) TryInitializeHeadDevice();
    CheckHMDWithUserPresence();
}

void HMDStateDetector::TryInitializeHeadDevice() {
    headDevice = Inputs().FindDevice("XRHMD");
    if (!headDevice) return Log::Warning("[HMD State Detector] HMD device not valid. Retrying...");
    Log::Info("[HMD State Detector] HMD device found and valid.");
}

void HMDStateDetector::CheckHMDWithUserPresence() {
    if (!headDevice) return;
    const std::optional<bool> isPresent = ActiveRuntime().UserPresence();
    // An empty value means unknown, not absent: the stored state stays as it is, so a gap in the
    // readings raises no event.
    if (!isPresent) return Log::Warning("[HMD State] Unable to get user presence feature value.");
    // The exchange stores the new value and yields the old one. As the state starts at false, a
    // first reading of false raises nothing.
    if (std::exchange(currentHMDState, *isPresent) == *isPresent) return;
    Log::Info(currentHMDState ? "[HMD State] User is present" : "[HMD State] User is not present");
    (currentHMDState ? OnHMDActive : OnHMDRemoved).Invoke();
}

} // namespace Zelvo::XRInteractionSystem
