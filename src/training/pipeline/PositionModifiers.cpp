/*
 * Changes the position of the pose that a pipeline hands from step to step, and leaves the
 * rotation alone. The offset modifiers mostly add to the position that arrives, so their effects
 * stack, while LocalOffsetModifier and the two axis modifiers overwrite all or part of it. The
 * result therefore depends on their order in the pipeline's list. No step keeps anything between
 * calls.
 */
#include "training/pipeline/PositionModifiers.h"

namespace Zelvo::Utils {

void AxisConstraintModifier::Describe(Type<AxisConstraintModifier>& type) {
    type.Base<TransformModifier>().Field("axisMask", &AxisConstraintModifier::axisMask);
}

void AxisConstraintModifier::Apply(Vector3& pos, Quaternion&, Ref<Transform> reference) {
    // Only an exact 1 keeps an axis, so 0.99 works like 0. With a mask of (1, 0, 1), a position
    // (2, 3, 4) and a reference at (5, 6, 7) give (2, 6, 4).
    pos = AxisMask{axisMask.x == 1, axisMask.y == 1, axisMask.z == 1}.Select(pos, reference->Position());
}

void ForwardFlatOffsetModifier::Describe(Type<ForwardFlatOffsetModifier>& type) {
    type.Base<TransformModifier>().Field("offset", &ForwardFlatOffsetModifier::offset);
}

void ForwardFlatOffsetModifier::Apply(Vector3& pos, Quaternion&, Ref<Transform> reference) {
    pos += Flat(reference->Forward()) * offset;
}

void ForwardOffsetModifier::Describe(Type<ForwardOffsetModifier>& type) {
    type.Base<TransformModifier>().Field("offset", &ForwardOffsetModifier::offset);
}

void ForwardOffsetModifier::Apply(Vector3& pos, Quaternion&, Ref<Transform> reference) {
    pos += reference->Forward() * offset;
}

void LocalOffsetModifier::Describe(Type<LocalOffsetModifier>& type) {
    type.Base<TransformModifier>().Field("localOffset", &LocalOffsetModifier::localOffset);
}

void LocalOffsetModifier::Apply(Vector3& pos, Quaternion&, Ref<Transform> reference) {
    // The incoming position is not read, so offsets from earlier modifiers are lost; those that
    // must survive come later in the list.
    pos = reference->TransformPoint(localOffset);
}

void WorldAxisLockModifier::Describe(Type<WorldAxisLockModifier>& type) {
    type.Base<TransformModifier>()
        .Field("relativeToReference", &WorldAxisLockModifier::relativeToReference)
        .Field("lockValue", &WorldAxisLockModifier::lockValue)
        .Field("lockX", &WorldAxisLockModifier::lockX)
        .Field("lockY", &WorldAxisLockModifier::lockY)
        .Field("lockZ", &WorldAxisLockModifier::lockZ);
}

void WorldAxisLockModifier::Apply(Vector3& pos, Quaternion&, Ref<Transform> reference) {
    // With `lockValue` (0, 1.5, 0), only `lockY` set and a reference at height 2, the height
    // becomes 3.5 when relative and 1.5 when not.
    const Vector3 locked = relativeToReference ? reference->Position() + lockValue : lockValue;
    pos = AxisMask{lockX, lockY, lockZ}.Select(locked, pos);
}

void WorldDirectionOffsetModifier::Describe(Type<WorldDirectionOffsetModifier>& type) {
    type.Base<TransformModifier>()
        .Field("direction", &WorldDirectionOffsetModifier::direction)
        .Field("distance", &WorldDirectionOffsetModifier::distance);
}

void WorldDirectionOffsetModifier::Apply(Vector3& pos, Quaternion&, Ref<Transform>) {
    // Normalizing leaves the length to `distance` alone: a direction of (0, 0, 5) with 0.3 still
    // moves 0.3.
    pos += Normalized(direction) * distance;
}

void WorldOffsetModifier::Describe(Type<WorldOffsetModifier>& type) {
    type.Base<TransformModifier>()
        .Field("worldOffset", &WorldOffsetModifier::worldOffset)
        .Field("horizontalForwardOffset", &WorldOffsetModifier::horizontalForwardOffset);
}

void WorldOffsetModifier::Apply(Vector3& pos, Quaternion&, Ref<Transform> reference) {
    pos += Flat(reference->Forward()) * horizontalForwardOffset + worldOffset;
}

} // namespace Zelvo::Utils
