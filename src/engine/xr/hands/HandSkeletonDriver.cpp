/*
 * Poses a hand model from the readings of a HandTrackingEvents. On creation it settles the event
 * source and the bones, then copies them in order to _driven; while it is enabled, each reading
 * goes to Drive, which places those bones relative to the root.
 */
#include "engine/xr/hands/HandSkeletonDriver.h"

#include "engine/xr/rig/Bones.h"

namespace Zelvo::Engine {

void HandSkeletonDriver::Describe(Type<HandSkeletonDriver>& type) {
    type.Field("trackingEvents", &HandSkeletonDriver::_trackingEvents)
        .Field("root", &HandSkeletonDriver::_root)
        .Field("jointReferences", &HandSkeletonDriver::jointReferences);
}

std::vector<std::string> HandSkeletonDriver::FindJointsFromRoot() {
    std::vector<std::string> missing;
    jointReferences.clear();
    for (std::size_t i = 0; i < HandJointCount; ++i) {
        const auto joint = static_cast<HandJoint>(i);
        if (const Ref<Transform> bone = FindBone(Root(), EnumName(joint))) {
            jointReferences.push_back({joint, bone});
        } else {
            missing.push_back(EnumName(joint));
        }
    }
    return missing;
}

void HandSkeletonDriver::InitializeFromReferences() {
    _driven = jointReferences;
    // Setting a parent's pose carries its children along, so a child must be placed after it. The
    // order of HandJoint runs outwards from the wrist.
    std::ranges::sort(_driven, {}, &JointReference::joint);
}

void HandSkeletonDriver::OnCreate() {
    if (!_trackingEvents) _trackingEvents = GetComponentInParents<HandTrackingEvents>();
    // Names that were not found are dropped here, and those joints are simply not driven.
    if (jointReferences.empty()) FindJointsFromRoot();
    InitializeFromReferences();
}

void HandSkeletonDriver::OnDisable() {
    if (_trackingEvents) _trackingEvents->JointsUpdated.Remove(this, &HandSkeletonDriver::Drive);
}

void HandSkeletonDriver::Drive(const HandJoints& joints) const {
    if (!joints.isTracked) return;
    const RoomPose& wrist = joints[HandJoint::Wrist];
    const Quaternion toWrist = Inverse(wrist.rotation);
    const Transform& root = Root();
    for (const auto& [joint, transform] : _driven) {
        // Moving the root would shift the frame in which the remaining joints are placed.
        if (!transform || transform == &root) continue;
        // Takes the joint into the wrist's frame and from there into the root's, so the model
        // bends its fingers without following the hand through the room.
        transform->SetPositionAndRotation(root.TransformPoint(toWrist * (joints[joint].position - wrist.position)),
                                          root.Rotation() * toWrist * joints[joint].rotation);
    }
}

} // namespace Zelvo::Engine
