#pragma once

#include "engine/input/actions/ActionReference.h"

namespace Zelvo::Engine {

enum class TrackingType { RotationAndPosition, RotationOnly };

/// Gives its object the local pose of a tracked device, ahead of the interaction manager. While an action has no
/// device, the object stays as it is.
class TrackedPoseDriver : public Component {
public:
    static constexpr int FrameOrder = -200;

    static void Describe(Type<TrackedPoseDriver>& type);

    ActionProperty positionAction, rotationAction;
    TrackingType trackingType = TrackingType::RotationAndPosition;

protected:
    void OnEnable() override { SetActionsEnabled(true); }
    void OnDisable() override { SetActionsEnabled(false); }
    void OnFrame() override;

private:
    void SetActionsEnabled(bool enabled) const;
};

} // namespace Zelvo::Engine
