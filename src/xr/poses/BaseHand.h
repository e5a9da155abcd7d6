#pragma once

#include "xr/poses/Pose.h"

namespace Zelvo::ExternalPackages::HandsPoser {

using Transforms = std::vector<Ref<Transform>>;

/// A hand model that can take a Pose.
class BaseHand : public Component {
public:
    static void Describe(Type<BaseHand>& type);

    HandType GetHandType() const { return handType; }
    /// Collected once, at creation.
    const Transforms& Joints() const { return _joints; }
    void SetJoints(Transforms joints) { _joints = std::move(joints); }
    /// Each finger root and what is active below it, depth first. Copies that were made at run time are left out.
    Transforms CollectJoints() const;

    // Both local.
    std::vector<Quaternion> GetJointRotations() const;
    std::vector<Vector3> GetJointPositions() const;

    template <class T>
    bool HasProperCount(const std::vector<T>& list) const {
        return list.size() == _joints.size();
    }

    /// A list of the wrong length is skipped.
    void ApplyFingerRotations(const std::vector<Quaternion>& rotations);
    /// Turns the fingers at once, leaves their positions alone, and then applies the offset.
    void ApplyPose(Ref<Pose> pose);
    void ApplyDefaultPose() { ApplyPose(defaultPose); }

    Ref<Pose> defaultPose; ///< That of the empty hand.

protected:
    void OnCreate() override { _joints = CollectJoints(); }
    virtual void ApplyOffset(Ref<Pose> pose, Vector3 position, Quaternion rotation) = 0;

    void SetLocalPose(Vector3 position, Quaternion rotation);
    /// Makes it a child of the object, at the pose's offset.
    void FixTo(Transform& object, const Pose& pose);

private:
    Transforms fingerRoots;
    HandType handType = HandType::None;

    Transforms _joints;
};

} // namespace Zelvo::ExternalPackages::HandsPoser
