/*
 * Computes the joints of a hand from a few curl values and a pinch flag. Each finger is first laid
 * out as a chain in the wrist's frame, then a pinch overrides the thumb, and last the whole hand
 * is carried into the player's room. Nothing is kept between calls.
 */
#include "engine/xr/simulator/SimulatedHand.h"

namespace Zelvo::Engine {
namespace {

/// A finger of a right hand that lies flat, in its wrist's frame.
struct FingerBuild {
    Vector3 base;
    float splayDegrees;
    std::array<float, 4> boneLengths;
};

// Indexed by Finger. The first has three bones, and its fourth length stays zero.
const std::array<FingerBuild, FingerCount> Builds{{
    {{-0.025f, -0.01f, 0.02f}, -40, {0.04f, 0.032f, 0.025f}},
    {{-0.018f, 0, 0.02f}, -5, {0.07f, 0.04f, 0.025f, 0.022f}},
    {{-0.002f, 0, 0.02f}, 0, {0.068f, 0.044f, 0.028f, 0.024f}},
    {{0.012f, 0, 0.02f}, 5, {0.062f, 0.04f, 0.026f, 0.023f}},
    {{0.024f, 0, 0.02f}, 12, {0.056f, 0.031f, 0.02f, 0.02f}},
}};

void LayOut(std::span<RoomPose> joints, const FingerBuild& build, float curl, float mirror) {
    // For a left hand the mirror is -1: a base x of -0.018 becomes 0.018, and a splay of -5
    // degrees becomes 5.
    joints[0] = {build.base * Vector3(mirror, 1, 1), AngleAxis(build.splayDegrees * mirror, WorldUp)};
    const Quaternion bend = AngleAxis(Clamp01(curl) * HandJoints::FullBendDegrees, WorldRight);
    // Each joint starts from its parent's rotation, so bends add up. With five joints, joints 1 to
    // 3 bend: at curl 0.5 the last bone is turned 1.5 times FullBendDegrees from the first.
    for (std::size_t i = 1; i < joints.size(); ++i) {
        const RoomPose& parent = joints[i - 1];
        const bool isTip = i + 1 == joints.size();
        joints[i] = {parent.position + parent.rotation * WorldForward * build.boneLengths[i - 1],
                     isTip ? parent.rotation : parent.rotation * bend};
    }
}

/// Straightens a finger so that it ends on the point.
void Reach(std::span<RoomPose> joints, Vector3 point) {
    const Vector3 base = joints[0].position;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Spaces the joints evenly, whatever the bone lengths: four lie at 0, 1/3, 2/3 and 1 of
        // the way. The span needs at least two.
        joints[i] = {Lerp(base, point, static_cast<float>(i) / static_cast<float>(joints.size() - 1)),
                     LookRotation(point - base)};
    }
}

} // namespace

HandJoints SimulatedHand::Joints(Handedness side, const RoomPose& wrist) const {
    constexpr float PinchCurl = 0.6f;
    HandJoints joints{.isTracked = true};
    joints[HandJoint::Palm].position = {0, 0, 0.055f};
    for (std::size_t i = 0; i < FingerCount; ++i) {
        const auto finger = static_cast<Finger>(i);
        const float curl = isPinching && finger == Finger::Index ? PinchCurl : curls[i];
        LayOut(joints.Of(finger), Builds[i], curl, side == Handedness::Left ? -1 : 1);
    }
    // After the loop, since it needs the finished index finger, and before the move into the room,
    // while both are in the wrist's frame.
    if (isPinching) Reach(joints.Of(Finger::Thumb), joints[HandJoint::IndexTip].position);

    for (RoomPose& pose : joints.poses) {
        pose = {wrist.position + wrist.rotation * pose.position, wrist.rotation * pose.rotation};
    }
    return joints;
}

} // namespace Zelvo::Engine
