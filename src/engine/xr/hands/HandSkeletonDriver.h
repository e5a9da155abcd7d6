#pragma once

#include "engine/xr/hands/HandTracking.h"

namespace Zelvo::Engine {

/// Which transform of a hand model stands for a joint.
struct JointReference {
    static void Describe(Type<JointReference>& type) {
        type.Field("joint", &JointReference::joint).Field("transform", &JointReference::transform);
    }

    HandJoint joint = HandJoint::Wrist;
    Ref<Transform> transform;
};

/// Bends the fingers of a hand model as those of a tracked hand. The model's root stands for the wrist, and is not
/// moved. Unless the scene lists the joints, they are found by their names when it is created.
class HandSkeletonDriver : public Component {
public:
    static void Describe(Type<HandSkeletonDriver>& type);

    /// Rebuilds `jointReferences` from the objects below the root whose names end in that of a HandJoint. Gives the
    /// names that it did not find.
    std::vector<std::string> FindJointsFromRoot();
    /// A change of `jointReferences` takes effect only with this.
    void InitializeFromReferences();

    std::vector<JointReference> jointReferences;

protected:
    void OnCreate() override;
    void OnEnable() override { _trackingEvents->JointsUpdated.Add(this, &HandSkeletonDriver::Drive); }
    void OnDisable() override;

private:
    Transform& Root() const { return _root ? *_root : GetTransform(); }
    void Drive(const HandJoints& joints) const;

    Ref<HandTrackingEvents> _trackingEvents; ///< None for the nearest on or above its object.
    Ref<Transform> _root;                    ///< None for its own object.

    std::vector<JointReference> _driven; ///< Parents before their children.
};

} // namespace Zelvo::Engine
