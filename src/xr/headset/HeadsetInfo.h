#pragma once

#include "engine/xr/runtime/XrPlugin.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::XRInteractionSystem {

/// Keeps the handles of the OpenXR instance and system, in order to ask the runtime for the headset's name.
class OpenXRFeatureSystemInfo : public OpenXrFeature {
public:
    static constexpr std::string_view FeatureId = "com.zelvo.openxr.feature.systeminfo";

    /// None until the instance and the system are known. The runtime is asked only once; a failure is the empty name.
    static OptionalText GetHeadsetName();

    std::string_view Id() const override { return FeatureId; }
    bool OnInstanceCreate(std::uint64_t xrInstance) override;
    void OnSystemChange(std::uint64_t xrSystem) override;

private:
    static constexpr std::uint64_t XR_TYPE_SYSTEM_PROPERTIES = 5;
    static constexpr std::size_t XR_MAX_SYSTEM_NAME_SIZE = 256;

    struct XrSystemGraphicsProperties {
        std::uint32_t maxSwapchainImageHeight, maxSwapchainImageWidth, maxLayerCount;
    };
    struct XrSystemTrackingProperties {
        std::uint32_t orientationTracking, positionTracking;
    };
    struct XrSystemProperties {
        std::uint64_t type; ///< With its padding, on a little-endian machine.
        void* next;
        std::uint64_t systemId;
        std::uint32_t vendorId;
        std::array<unsigned char, XR_MAX_SYSTEM_NAME_SIZE> systemName; ///< A full one has no terminator.
        XrSystemGraphicsProperties graphicsProperties;
        XrSystemTrackingProperties trackingProperties;
    };
    static_assert(sizeof(XrSystemProperties) == 304 && offsetof(XrSystemProperties, systemName) == 28);

    struct Statics {
        OptionalText SystemName;
        std::uint64_t XrInstance = 0, XrSystem = 0;
    };

    static std::string ReadSystemName(XrGetInstanceProcAddr lookUp, const Statics& statics);
};

/// Tells which headset the application runs on.
struct HeadsetInfo {
    /// OpenXR's name for it, or else the device's own. Empty without a headset; a failure is logged.
    static std::string GetHeadsetName();
};

/// Asks for the headset's name once a second while it is enabled, until its variable holds one.
class HeadsetInfoGetter : public Component {
public:
    static void Describe(Type<HeadsetInfoGetter>& type);

    void GetHeadsetName() { headsetName->SetValue(HeadsetInfo::GetHeadsetName()); }

private:
    void OnEnable() override { StartRoutine(PollUntilNamed()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine PollUntilNamed();

    Ref<StringVariable> headsetName;
};

} // namespace Zelvo::XRInteractionSystem
