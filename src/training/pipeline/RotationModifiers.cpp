/*
 * Changes the rotation of the pose that a pipeline hands from step to step, and leaves the
 * position alone. Some steps rework the rotation that arrives, while the copy, offset and look-at
 * steps replace it, which discards the rotation work of earlier modifiers.
 */
#include "training/pipeline/RotationModifiers.h"

namespace Zelvo::Utils {

void RotationAxisConstraintModifier::Describe(Type<RotationAxisConstraintModifier>& type) {
    type.Base<TransformModifier>()
        .Field("lockPitch", &RotationAxisConstraintModifier::lockPitch)
        .Field("lockYaw", &RotationAxisConstraintModifier::lockYaw)
        .Field("lockRoll", &RotationAxisConstraintModifier::lockRoll);
}

void RotationAxisConstraintModifier::Apply(Vector3&, Quaternion& rot, Ref<Transform>) {
    // A locked angle takes the 0 and the others pass through: angles of (10, 40, 5) with pitch and
    // roll locked become (0, 40, 0).
    rot = FromEuler(AxisMask{lockPitch, lockYaw, lockRoll}.Select({0, 0, 0}, ToEuler(rot)));
}

void RotationCopyModifier::Apply(Vector3&, Quaternion& rot, Ref<Transform> reference) { rot = reference->Rotation(); }

void RotationFlattenYawModifier::Apply(Vector3&, Quaternion& rot, Ref<Transform>) {
    rot = FromEuler({0, ToEuler(rot).y, 0});
}

void RotationLookAtModifier::Describe(Type<RotationLookAtModifier>& type) {
    type.Base<TransformModifier>().Field("targetLookAt", &RotationLookAtModifier::targetLookAt);
}

void RotationLookAtModifier::Apply(Vector3& pos, Quaternion& rot, Ref<Transform>) {
    // Without a target the rotation passes unchanged. Modifiers that move the position later in
    // the list do not correct the aim.
    if (targetLookAt) rot = LookRotation(targetLookAt->Position() - pos);
}

void RotationOffsetLocalModifier::Describe(Type<RotationOffsetLocalModifier>& type) {
    type.Base<TransformModifier>().Field("localEulerOffset", &RotationOffsetLocalModifier::localEulerOffset);
}

void RotationOffsetLocalModifier::Apply(Vector3&, Quaternion& rot, Ref<Transform> reference) {
    rot = reference->Rotation() * FromEuler(localEulerOffset);
}

void RotationOffsetWorldModifier::Describe(Type<RotationOffsetWorldModifier>& type) {
    type.Base<TransformModifier>().Field("worldEulerOffset", &RotationOffsetWorldModifier::worldEulerOffset);
}

void RotationOffsetWorldModifier::Apply(Vector3&, Quaternion& rot, Ref<Transform> reference) {
    // The offset stands on the left to turn about the world's axes; on the right, as in
    // RotationOffsetLocalModifier, it turns about the reference's.
    rot = FromEuler(worldEulerOffset) * reference->Rotation();
}

void RotationSmoothModifier::Describe(Type<RotationSmoothModifier>& type) {
    type.Base<TransformModifier>().Field("smoothSpeed", &RotationSmoothModifier::smoothSpeed);
}

void RotationSmoothModifier::Apply(Vector3&, Quaternion& rot, Ref<Transform> reference) {
    // At a speed of 10, a frame of 0.01 s covers a tenth of the way. If the incoming rotation
    // already equals the reference's, nothing changes.
    rot = Slerp(rot, reference->Rotation(), DeltaTime() * smoothSpeed);
}

} // namespace Zelvo::Utils
