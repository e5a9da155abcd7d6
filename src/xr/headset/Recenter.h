#pragma once

#include "engine/xr/runtime/XrPlugin.h"

namespace Zelvo::XRInteractionSystem {

// A recentering of the view is heard in two ways: from OpenXR, and from the input subsystem.

/// Reports the changes of the application's OpenXR reference space.
class RecenterStateFeature : public OpenXrFeature {
public:
    static constexpr std::string_view FeatureId = "com.zelvo.openxr.feature.recenterstate";
    /// With the handle of the new space.
    static Event<std::uint64_t>& OnAppSpaceChanged();

    std::string_view Id() const override { return FeatureId; }
    void OnAppSpaceChange(std::uint64_t xrSpace) override;
};

/// Turns the event of RecenterStateFeature into a scene event, while it is enabled.
class RecenterStateFeatureListener : public Component {
public:
    static void Describe(Type<RecenterStateFeatureListener>& type);

    SceneEvent<> OnApplicationRecenter;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleAppSpaceChanged();
};

/// Reports the tracking-origin updates of the first input subsystem that there was when it was enabled.
class XRInputRecenter : public Component {
public:
    static Event<Ref<XrInputSubsystem>>& OnAppSpaceChanged();

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleOnTrackingOriginUpdated(Ref<XrInputSubsystem> subsystem);

    Ref<XrInputSubsystem> xrSubsystem;
};

/// Turns the event of any XRInputRecenter into a scene event, while it is enabled.
class XRInputRecenterListener : public Component {
public:
    static void Describe(Type<XRInputRecenterListener>& type);

    SceneEvent<> OnApplicationRecenter;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleAppSpaceChanged();
};

} // namespace Zelvo::XRInteractionSystem
