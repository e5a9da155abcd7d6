#pragma once

#include "training/pipeline/TransformModifier.h"

namespace Zelvo::Utils {

/// Sets chosen Euler angles of the rotation to 0.
class RotationAxisConstraintModifier : public TransformModifier {
public:
    static void Describe(Type<RotationAxisConstraintModifier>& type);
    RotationAxisConstraintModifier() : TransformModifier(Color::Magenta) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

private:
    bool lockPitch = false;
    bool lockYaw = false;
    bool lockRoll = false;
};

/// Replaces the rotation with the reference's.
class RotationCopyModifier : public TransformModifier {
public:
    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;
};

/// Keeps only the rotation's yaw.
class RotationFlattenYawModifier : public TransformModifier {
public:
    RotationFlattenYawModifier() : TransformModifier(Color::Yellow) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;
};

/// Aims from the position, as modified so far, at a target.
class RotationLookAtModifier : public TransformModifier {
public:
    static void Describe(Type<RotationLookAtModifier>& type);
    RotationLookAtModifier() : TransformModifier(Color::Cyan) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

private:
    Ref<Transform> targetLookAt;
};

/// Replaces the rotation with the reference's, turned about the reference's own axes.
class RotationOffsetLocalModifier : public TransformModifier {
public:
    static void Describe(Type<RotationOffsetLocalModifier>& type);
    RotationOffsetLocalModifier() : TransformModifier({0.5f, 1, 0.5f, 1}) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

private:
    Vector3 localEulerOffset{0, 0, 0};
};

/// Replaces the rotation with the reference's, turned about the world's axes.
class RotationOffsetWorldModifier : public TransformModifier {
public:
    static void Describe(Type<RotationOffsetWorldModifier>& type);
    RotationOffsetWorldModifier() : TransformModifier({0.5f, 0.7f, 1, 1}) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

private:
    Vector3 worldEulerOffset{0, 0, 0};
};

/// Blends the rotation towards the reference's by this frame's share. Nothing builds up from frame to frame.
class RotationSmoothModifier : public TransformModifier {
public:
    static void Describe(Type<RotationSmoothModifier>& type);
    RotationSmoothModifier() : TransformModifier({1, 0.5f, 0, 1}) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

private:
    float smoothSpeed = 10; ///< Per second.
};

} // namespace Zelvo::Utils
