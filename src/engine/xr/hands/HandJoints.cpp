/*
 * Measures fingers from the joint positions of one hand reading. Curl and Pinch both take a
 * finger's joints through Of, which cuts them out of the one array of poses.
 */
#include "engine/xr/hands/HandJoints.h"

namespace Zelvo::Engine {
namespace {

template <class Poses>
auto JointsOf(Poses& poses, Finger finger) {
    // Entries are the first joint of each finger, then the end, and must follow the order of
    // HandJoint. The index finger runs from 6 up to 11, so it has five joints; the thumb has four.
    constexpr std::array<std::size_t, FingerCount + 1> starts{2, 6, 11, 16, 21, HandJointCount};
    const auto index = static_cast<std::size_t>(finger);
    const std::size_t first = starts.at(index);
    return std::span(poses).subspan(first, starts.at(index + 1) - first);
}

} // namespace

std::span<const RoomPose> HandJoints::Of(Finger finger) const { return JointsOf(poses, finger); }
std::span<RoomPose> HandJoints::Of(Finger finger) { return JointsOf(poses, finger); }

float HandJoints::Curl(Finger finger) const {
    const std::span<const RoomPose> joints = Of(finger);
    float degrees = 0;
    for (std::size_t i = 1; i + 1 < joints.size(); ++i) {
        degrees += Angle(joints[i].position - joints[i - 1].position, joints[i + 1].position - joints[i].position);
    }
    // The two end joints have no bend of their own. An index finger bent 40 degrees at each of its
    // three inner joints gives 120 of 240, or 0.5.
    return Clamp01(degrees / (FullBendDegrees * static_cast<float>(joints.size() - 2)));
}

float HandJoints::Pinch(Finger finger) const {
    constexpr float Apart = 0.06f, Touching = 0.015f;
    // The larger distance comes first, so the value rises as the tips close in: 0.0375 apart gives
    // 0.5.
    return InverseLerp(Apart, Touching,
                       glm::distance(Of(finger).back().position, (*this)[HandJoint::ThumbTip].position));
}

} // namespace Zelvo::Engine
