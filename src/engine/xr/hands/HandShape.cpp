/*
 * Decides whether a hand reading matches a described shape and orientation. HandPose asks its
 * HandShape first, which tests tracking and then each finger's range, and only then the
 * orientation, which does not test tracking itself.
 */
#include "engine/xr/hands/HandShape.h"

#include "engine/xr/rig/PlayerRig.h"

namespace Zelvo::Engine {

void FingerCondition::Describe(Type<FingerCondition>& type) {
    type.Field("finger", &FingerCondition::finger)
        .Field("measure", &FingerCondition::measure)
        .Field("min", &FingerCondition::min)
        .Field("max", &FingerCondition::max);
}

bool FingerCondition::Holds(const HandJoints& joints) const {
    const float value = measure == Measure::Pinch ? joints.Pinch(finger) : joints.Curl(finger);
    // Both bounds are inclusive, so the default range of 0 to 1 accepts a straight finger and a
    // full fist.
    return value >= min && value <= max;
}

bool HandShape::CheckConditions(const HandJoints& joints) const {
    // With no conditions, every tracked hand matches.
    return joints.isTracked &&
           std::ranges::all_of(conditions, [&](const FingerCondition& condition) { return condition.Holds(joints); });
}

void RelativeOrientation::Describe(Type<RelativeOrientation>& type) {
    type.Field("handAxis", &RelativeOrientation::handAxis)
        .Field("facesTarget", &RelativeOrientation::facesTarget)
        .Field("direction", &RelativeOrientation::direction)
        .Field("toleranceDegrees", &RelativeOrientation::toleranceDegrees);
}

bool RelativeOrientation::Holds(const HandJoints& joints) const {
    const RoomPose& wrist = joints[HandJoint::Wrist];
    Vector3 wanted = direction;
    if (facesTarget) {
        if (!targetTransform) return false;
        const Ref<PlayerRig> rig = PlayerRig::Find();
        const Vector3 target = targetTransform->Position();
        // Joint poses are relative to the rig, so the target is brought into its frame before the
        // wrist is subtracted. With no rig, world positions are taken as they are.
        wanted = (rig ? rig->GetTransform().InverseTransformPoint(target) : target) - wrist.position;
    }
    // With the defaults, this holds while the palm points within 45 degrees of straight up.
    return Angle(wrist.rotation * handAxis, wanted) <= toleranceDegrees;
}

void HandPose::Describe(Type<HandPose>& type) {
    type.Field("handShape", &HandPose::handShape).Field("relativeOrientation", &HandPose::relativeOrientation);
}

bool HandPose::CheckConditions(const HandJoints& joints) const {
    return handShape && handShape->CheckConditions(joints) &&
           (!relativeOrientation || relativeOrientation->Holds(joints));
}

} // namespace Zelvo::Engine
