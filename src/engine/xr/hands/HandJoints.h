#pragma once

#include "engine/xr/rig/RoomPose.h"

namespace Zelvo::Engine {

/// Each finger's joints follow one another, from the wrist outwards.
enum class HandJoint {
    // clang-format off
    Wrist, Palm,
    ThumbMetacarpal,  ThumbProximal,                      ThumbDistal,  ThumbTip,
    IndexMetacarpal,  IndexProximal,  IndexIntermediate,  IndexDistal,  IndexTip,
    MiddleMetacarpal, MiddleProximal, MiddleIntermediate, MiddleDistal, MiddleTip,
    RingMetacarpal,   RingProximal,   RingIntermediate,   RingDistal,   RingTip,
    LittleMetacarpal, LittleProximal, LittleIntermediate, LittleDistal, LittleTip,
    // clang-format on
};
inline constexpr std::size_t HandJointCount = 26;

enum class Finger { Thumb, Index, Middle, Ring, Little };
inline constexpr std::size_t FingerCount = 5;

/// One reading of a tracked hand. A joint's forward axis runs along its bone, and its up axis leaves the back of the
/// hand.
struct HandJoints {
    /// How far each knuckle of a fully curled finger is bent.
    static constexpr float FullBendDegrees = 80;

    const RoomPose& operator[](HandJoint joint) const { return poses.at(static_cast<std::size_t>(joint)); }
    RoomPose& operator[](HandJoint joint) { return poses.at(static_cast<std::size_t>(joint)); }

    /// From the metacarpal to the tip. Throws for a finger that does not exist.
    std::span<const RoomPose> Of(Finger finger) const;
    std::span<RoomPose> Of(Finger finger);

    /// From 0 for a straight finger to 1 for one in a fist.
    float Curl(Finger finger) const;
    /// From 0 for a tip that is well away from the thumb's to 1 for one that touches it.
    float Pinch(Finger finger) const;

    bool isTracked = false; ///< Without it the poses mean nothing.
    std::array<RoomPose, HandJointCount> poses;
};

} // namespace Zelvo::Engine
