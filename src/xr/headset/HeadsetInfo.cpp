/*
 * Obtains the headset's name from OpenXR, or else from the device, and polls until a variable
 * holds it. The feature's callbacks put the instance and system handles into shared statics, which
 * the name lookup needs and where it also caches its answer.
 */
#include "xr/headset/HeadsetInfo.h"

#include "base/text/Utf16.h"

namespace Zelvo::XRInteractionSystem {

OptionalText OpenXRFeatureSystemInfo::GetHeadsetName() {
    Statics& statics = App().Shared<Statics>();
    // Zero marks a handle that has not arrived. An unset name means that the runtime was not asked
    // yet, while an empty one is an answer and is kept. Without a lookup function the name stays
    // unset, so a later call tries again.
    if (!statics.SystemName && statics.XrInstance != 0 && statics.XrSystem != 0) {
        if (const auto lookUp = ActiveRuntime().ProcAddressLookup())
            statics.SystemName = ReadSystemName(lookUp, statics);
    }
    return statics.SystemName;
}

std::string OpenXRFeatureSystemInfo::ReadSystemName(XrGetInstanceProcAddr lookUp, const Statics& statics) {
    XrFunction function = nullptr;
    lookUp(statics.XrInstance, "xrGetSystemProperties", &function);
    if (!function) return {};

    // The members not named here start as zero, so if the call below fails and writes nothing, the
    // name reads as empty.
    XrSystemProperties properties{.type = XR_TYPE_SYSTEM_PROPERTIES};
    // The lookup yields a generic function pointer, which must be cast back to the function's real
    // signature before the call.
    reinterpret_cast<XrGetSystemProperties>(function)(statics.XrInstance, statics.XrSystem, &properties);

    // One character for each byte.
    std::string name;
    // The loop is bounded by the array, so a name that fills it still ends. Unsigned bytes keep
    // values above 127 positive: 0xE9 is appended as code point 0xE9.
    for (const unsigned char byte : properties.systemName) {
        if (byte == 0) break;
        AppendCodePoint(name, byte);
    }
    return name;
}

bool OpenXRFeatureSystemInfo::OnInstanceCreate(std::uint64_t xrInstance) {
    App().Shared<Statics>().XrInstance = xrInstance;
    return OpenXrFeature::OnInstanceCreate(xrInstance);
}

void OpenXRFeatureSystemInfo::OnSystemChange(std::uint64_t xrSystem) {
    App().Shared<Statics>().XrSystem = xrSystem;
    OpenXrFeature::OnSystemChange(xrSystem);
}

std::string HeadsetInfo::GetHeadsetName() {
    std::string name;
    try {
        if (!ActiveRuntime().IsDeviceActive()) {
            Log::Info("[HeadsetInfo] XR Device is not active.");
            return name;
        }
        name = ToText(OpenXRFeatureSystemInfo::GetHeadsetName());
        if (name.empty()) name = ActiveRuntime().DeviceName();
        if (!IsBlank(name)) Log::Info("[HeadsetInfo] Loaded XR Device: " + name);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[HeadsetInfo] Exception: {}", error.what()));
    }
    // Also reached after an exception, with whatever the name held by then.
    return name;
}

void HeadsetInfoGetter::Describe(Type<HeadsetInfoGetter>& type) {
    type.Field("headsetName", &HeadsetInfoGetter::headsetName)
        .Operation("GetHeadsetName", &HeadsetInfoGetter::GetHeadsetName);
}

Routine HeadsetInfoGetter::PollUntilNamed() {
    // Tested before asking, so a variable that already holds a name causes no lookup.
    while (IsBlank(headsetName->Text())) {
        GetHeadsetName();
        co_await Seconds(1);
    }
}

} // namespace Zelvo::XRInteractionSystem
