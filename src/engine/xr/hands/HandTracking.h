#pragma once

#include "engine/input/devices/InputDevice.h"
#include "engine/xr/hands/HandJoints.h"

namespace Zelvo::Engine {

/// Raised by whoever stands for the hardware: for each hand in each frame, also while that hand is not tracked.
Event<Handedness, const HandJoints&>& OnHandRead();

/// Passes the readings of one hand on to a scene, while it is enabled.
class HandTrackingEvents : public Component {
public:
    static void Describe(Type<HandTrackingEvents>& type);

    bool IsHandTracked() const { return _isTracked; }

    Handedness handedness = Handedness::None;
    Event<const HandJoints&> JointsUpdated;
    SceneEvent<bool> TrackingChanged;

protected:
    void OnEnable() override { OnHandRead().Add(this, &HandTrackingEvents::HandleReading); }
    void OnDisable() override;

private:
    void HandleReading(Handedness hand, const HandJoints& joints);

    bool _isTracked = false;
};

} // namespace Zelvo::Engine
