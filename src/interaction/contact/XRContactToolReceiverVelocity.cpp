/*
 * Compares a tool's tracked speed with a minimum once, as the tool enters, and activates the
 * receiver at once if it is reached. A tool that speeds up inside the zone is not judged again.
 */
#include "interaction/contact/XRContactToolReceiverVelocity.h"

#include "interaction/contact/XRContactToolReceiverDelayed.h"
#include "interaction/contact/XRContactToolVelocityTracker.h"

namespace Zelvo::XRInteractionKit::ContactTool {

void XRContactToolReceiverVelocity::Describe(Type<XRContactToolReceiverVelocity>& type) {
    using Self = XRContactToolReceiverVelocity;
    type.Field("_minimumVelocity", &Self::_minimumVelocity)
        .Property("MinimumVelocity", &Self::MinimumVelocity, &Self::SetMinimumVelocity)
        .Property("LastContactVelocity", &Self::LastContactVelocity);
}

float XRContactToolReceiverVelocity::GetContactToolVelocity(const XRContactTool& tool) const {
    if (const auto tracker = tool.GetComponent<XRContactToolVelocityTracker>()) return tracker->CurrentSpeed();
    DebugManager::LogWarning(
        "XRContactToolVelocityTracker component not found on ContactTool. Add it to enable velocity-based activation.",
        this);
    // Counts as standing still, which fails every minimum above 0 but passes a minimum of exactly
    // 0.
    return 0;
}

void XRContactToolReceiverVelocity::HandleContactEnter(const XRActionEventArgs& args) {
    if (!args.ContactTool) return;
    // Kept for rejected contacts too, so LastContactVelocity tells how fast the latest one was.
    _lastContactVelocity = GetContactToolVelocity(*args.ContactTool);
    const std::string speed = ToFixed(_lastContactVelocity, 2), minimum = ToFixed(_minimumVelocity, 2);
    // Compares the full values, not the rounded texts: 0.996 against 1 is rejected although it can
    // be logged as 1.00.
    if (_lastContactVelocity >= _minimumVelocity) {
        DebugManager::Log(
            fmt::format("Contact velocity ({} m/s) exceeds threshold ({} m/s). Activating.", speed, minimum), this);
        _receiver->Activate();
    } else {
        DebugManager::Log(fmt::format("Contact velocity ({} m/s) below minimum threshold ({} m/s)", speed, minimum),
                          this);
    }
}

void XRContactToolReceiverVelocity::OnCreate() {
    FindReceiver();
    // Only reports the clash and disables neither. Together they could activate the receiver twice
    // for one contact, at entry and again after the delay.
    if (!GetComponent<XRContactToolReceiverDelayed>()) return;
    DebugManager::LogError(
        "XRContactToolReceiverVelocity is not compatible with XRContactToolReceiverDelayed. Remove one of them.", this);
}

} // namespace Zelvo::XRInteractionKit::ContactTool
