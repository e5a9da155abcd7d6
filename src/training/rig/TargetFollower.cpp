/*
 * Records at the start how far the object is from its target, then adds that shift to the target's
 * pose in each frame. The shift stays in world axes, so a turning target does not swing the
 * follower around itself.
 */
#include "training/rig/TargetFollower.h"

namespace Zelvo::Utils {

void TargetFollower::Describe(Type<TargetFollower>& type) {
    type.Field("target", &TargetFollower::target)
        .Field("freezeXRotation", &TargetFollower::freezeXRotation)
        .Field("freezeYRotation", &TargetFollower::freezeYRotation)
        .Field("freezeZRotation", &TargetFollower::freezeZRotation)
        .Field("freezeXPosition", &TargetFollower::freezeXPosition)
        .Field("freezeYPosition", &TargetFollower::freezeYPosition)
        .Field("freezeZPosition", &TargetFollower::freezeZPosition)
        .Field("invertXZPosition", &TargetFollower::invertXZPosition);
}

void TargetFollower::OnStart() {
    initialPosition = GetTransform().Position();
    initialRotation = GetTransform().EulerAngles();
    positionShift = initialPosition - target->GetTransform().Position();
    rotationShift = initialRotation - target->GetTransform().EulerAngles();
}

void TargetFollower::OnFrame() {
    Transform& own = GetTransform();
    Vector3 position = target->GetTransform().Position() + positionShift;
    if (invertXZPosition) std::swap(position.x, position.z);
    const Vector3 angles = target->GetTransform().EulerAngles() + rotationShift;

    // Where a flag is true, mix takes the object's own present value, so something else may still
    // move a frozen axis. The exchange of x and z comes earlier: a goal of (5, 1, 7) becomes (7,
    // 1, 5), and freezing x then holds the object's own x.
    own.SetPosition(glm::mix(position, own.Position(), glm::bvec3(freezeXPosition, freezeYPosition, freezeZPosition)));
    own.SetEulerAngles(
        glm::mix(angles, own.EulerAngles(), glm::bvec3(freezeXRotation, freezeYRotation, freezeZRotation)));
}

} // namespace Zelvo::Utils
