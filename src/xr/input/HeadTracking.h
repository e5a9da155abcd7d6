#pragma once

#include "engine/xr/rig/TrackedPoseDriver.h"

namespace Zelvo::XRInteractionSystem::Input {

/// Waits until the headset tracks well, then raises its event and disables itself.
class HmdTrackingState : public Component {
public:
    static void Describe(Type<HmdTrackingState>& type);

    SceneEvent<> OnTrackingSuccess;

private:
    void OnEnable() override { _actionProperty.SetOwnEnabled(true); }
    void OnDisable() override { _actionProperty.SetOwnEnabled(false); }
    void OnFrame() override;

    ActionProperty _actionProperty; ///< Reads bits: 1 position, 2 rotation, 4 velocity, 8 angular velocity.
    bool debugValue = false;
    std::vector<int> validStates{3, 15}; ///< Exact values, not masks.
};

/// Switches a camera between following the head fully and only turning with it.
class CameraTrackingSetter : public Component {
public:
    static void Describe(Type<CameraTrackingSetter>& type);

    /// Warns when there is no driver.
    bool ReferenceExists();
    void SetPositionAndRotation();
    void SetRotationOnly();

private:
    Ref<TrackedPoseDriver> trackedPoseDriver; ///< None for the one on its object.
};

} // namespace Zelvo::XRInteractionSystem::Input
