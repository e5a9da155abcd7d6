#pragma once

#include "engine/input/devices/InputDevice.h"
#include "engine/xr/hands/HandJoints.h"

namespace Zelvo::Engine {

/// What the fingers of a simulated hand do.
struct SimulatedHand {
    /// Those of an adult's hand whose wrist is there.
    HandJoints Joints(Handedness side, const RoomPose& wrist) const;

    std::array<float, FingerCount> curls{}; ///< By Finger; see HandJoints::Curl.
    bool isPinching = false;                ///< Brings the tips of thumb and index together, whatever their curls.
};

} // namespace Zelvo::Engine
