/*
 * Turns one preview hand into the mirror image of the other, in its fingers and in its local pose.
 */
#include "xr/poses/PreviewHand.h"

namespace Zelvo::ExternalPackages::HandsPoser {

void PreviewHand::Describe(Type<PreviewHand>& type) {
    type.Base<BaseHand>().Operation("MirrorAndApplyPose", &PreviewHand::MirrorAndApplyPose);
}

void PreviewHand::MirrorAndApplyPose(Ref<PreviewHand> sourceHand) {
    ApplyFingerRotations(MirrorJoints(sourceHand->Joints()));
    // No pose is needed, as this class ignores that argument.
    ApplyOffset(nullptr, MirrorPosition(sourceHand->GetTransform()), MirrorRotation(sourceHand->GetTransform()));
}

std::vector<Quaternion> PreviewHand::MirrorJoints(const Transforms& joints) {
    std::vector<Quaternion> mirrored;
    for (const Ref<Transform>& joint : joints) mirrored.push_back(MirrorJoint(*joint));
    return mirrored;
}

Quaternion PreviewHand::MirrorJoint(const Transform& joint) {
    const Quaternion q = joint.LocalRotation();
    return {q.w, -q.x, q.y, q.z};
}

// Mirrors across the plane x = 0, like MirrorPosition: turns about x stay, those about y and z
// reverse. A yaw of 90 degrees becomes -90.
Quaternion PreviewHand::MirrorRotation(const Transform& hand) {
    const Quaternion q = hand.LocalRotation();
    return {q.w, q.x, -q.y, -q.z};
}

} // namespace Zelvo::ExternalPackages::HandsPoser
