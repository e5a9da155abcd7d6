/*
 * Gives scenes an operation to set the video see-through of a headset. One component hands the
 * requested state to the active runtime and logs it, while the other only reports a camera that is
 * not there.
 */
#include "xr/headset/Passthrough.h"

#include "engine/xr/runtime/XrPlugin.h"

namespace Zelvo::XRInteractionSystem {

void PicoPassthrough::Describe(Type<PicoPassthrough>& type) {
    type.Operation("SetPassthroughTo", &PicoPassthrough::SetPassthroughTo)
        .Operation("EnablePassthrough", &PicoPassthrough::EnablePassthrough)
        .Operation("DisablePassthrough", &PicoPassthrough::DisablePassthrough);
}

void PicoPassthrough::SetPassthroughTo(bool toValue) {
    ActiveRuntime().SetSeeThrough(toValue);
    Log::Info("[PicoPassthrough] Passthrough state changed to: " + ToText(toValue));
}

void QuestPassthrough::Describe(Type<QuestPassthrough>& type) {
    type.Field("cameraVariable", &QuestPassthrough::cameraVariable)
        .Operation("SetPassthroughTo", &QuestPassthrough::SetPassthroughTo);
}

void QuestPassthrough::SetPassthroughTo(bool /*toValue*/) {
    // The order matters: the variable's value is read only once the variable itself is known to be
    // set. Both cases log the same error.
    if (!cameraVariable || !cameraVariable->Value()) Log::Error("[QuestPassthrough] Camera variable is null");
}

} // namespace Zelvo::XRInteractionSystem
