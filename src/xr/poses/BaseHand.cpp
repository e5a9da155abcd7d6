/*
 * Reads and writes a hand model as a flat list of joints, which is what lets a pose be stored as
 * plain lists. The joints are collected at creation, and their order is the only link between a
 * stored value and its joint: entry 5 of a pose goes to joint 5. ApplyPose turns the fingers
 * itself but leaves the placing of the hand to ApplyOffset, which each derived hand defines.
 */
#include "xr/poses/BaseHand.h"

namespace Zelvo::ExternalPackages::HandsPoser {

void BaseHand::Describe(Type<BaseHand>& type) {
    type.Field("defaultPose", &BaseHand::defaultPose)
        .Field("fingerRoots", &BaseHand::fingerRoots)
        .Field("handType", &BaseHand::handType)
        .Property("HandType", &BaseHand::GetHandType)
        .Property("Joints", &BaseHand::Joints, &BaseHand::SetJoints)
        .Operation("ApplyPose", &BaseHand::ApplyPose)
        .Operation("ApplyDefaultPose", &BaseHand::ApplyDefaultPose);
}

Transforms BaseHand::CollectJoints() const {
    Transforms joints;
    for (const Ref<Transform>& root : fingerRoots) {
        for (const Ref<Transform>& joint : root->GetComponentsInChildren<Transform>()) {
            // An extra or missing joint would change the count, and every pose saved for this hand
            // would then be skipped.
            const bool isCopy = joint->Name().find("(Clone)") != std::string::npos;
            if (joint->Owner().IsActiveInScene() && !isCopy) joints.push_back(joint);
        }
    }
    return joints;
}

std::vector<Quaternion> BaseHand::GetJointRotations() const {
    std::vector<Quaternion> rotations;
    for (const Ref<Transform>& joint : _joints) rotations.push_back(joint->LocalRotation());
    return rotations;
}

std::vector<Vector3> BaseHand::GetJointPositions() const {
    std::vector<Vector3> positions;
    for (const Ref<Transform>& joint : _joints) positions.push_back(joint->LocalPosition());
    return positions;
}

void BaseHand::ApplyFingerRotations(const std::vector<Quaternion>& rotations) {
    if (!HasProperCount(rotations)) return;
    for (std::size_t i = 0; i < _joints.size(); ++i) _joints[i]->SetLocalRotation(rotations[i]);
}

void BaseHand::ApplyPose(Ref<Pose> pose) {
    const HandInfo info = pose->GetHandInfo(handType);
    ApplyFingerRotations(info.fingerRotations);
    ApplyOffset(pose, info.attachPosition, info.attachRotation);
}

void BaseHand::SetLocalPose(Vector3 position, Quaternion rotation) {
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalRotation(rotation);
}

void BaseHand::FixTo(Transform& object, const Pose& pose) {
    const HandInfo info = pose.GetHandInfo(handType);
    // The parent is set first because the offset is measured in the object's frame.
    GetTransform().SetParent(object);
    SetLocalPose(info.attachPosition, info.attachRotation);
}

} // namespace Zelvo::ExternalPackages::HandsPoser
