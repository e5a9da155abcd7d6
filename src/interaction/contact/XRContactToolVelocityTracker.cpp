/*
 * Divides the movement since the last sample by the scaled time it took.
 */
#include "interaction/contact/XRContactToolVelocityTracker.h"

namespace Zelvo::XRInteractionKit::ContactTool {

void XRContactToolVelocityTracker::Describe(Type<XRContactToolVelocityTracker>& type) {
    type.Property("CurrentVelocity", &XRContactToolVelocityTracker::CurrentVelocity)
        .Property("CurrentSpeed", &XRContactToolVelocityTracker::CurrentSpeed);
}

void XRContactToolVelocityTracker::OnFrame() {
    constexpr float ShortestSample = 0.001f;
    const auto elapsed = static_cast<float>(App().GetClock().Time() - lastTime);
    // Avoids dividing by almost nothing, or by zero while time stands still. The old sample is
    // kept, so steps of 0.4 ms add up and the third is measured over 1.2 ms.
    if (elapsed <= ShortestSample) return;
    currentVelocity = (GetTransform().Position() - lastPosition) / elapsed;
    Remember();
}

void XRContactToolVelocityTracker::Remember() {
    lastPosition = GetTransform().Position();
    lastTime = App().GetClock().Time();
}

} // namespace Zelvo::XRInteractionKit::ContactTool
