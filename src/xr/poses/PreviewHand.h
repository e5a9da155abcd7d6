#pragma once

#include "xr/poses/BaseHand.h"

namespace Zelvo::ExternalPackages::HandsPoser {

/// A hand model for authoring poses: it takes an offset as its own local pose, and can mirror the other hand.
class PreviewHand : public BaseHand {
public:
    static void Describe(Type<PreviewHand>& type);

    void MirrorAndApplyPose(Ref<PreviewHand> sourceHand);

    static std::vector<Quaternion> MirrorJoints(const Transforms& joints);
    // A joint is mirrored by another rule than the hand as a whole.
    static Quaternion MirrorJoint(const Transform& joint);
    static Quaternion MirrorRotation(const Transform& hand);
    static Vector3 MirrorPosition(const Transform& hand) { return hand.LocalPosition() * Vector3(-1, 1, 1); }

protected:
    void ApplyOffset(Ref<Pose>, Vector3 position, Quaternion rotation) override { SetLocalPose(position, rotation); }
};

} // namespace Zelvo::ExternalPackages::HandsPoser
