#pragma once

#include "training/pipeline/TransformModifier.h"

namespace Zelvo::Utils {

/// Puts the position back to the reference's on each axis whose mask is not exactly 1.
class AxisConstraintModifier : public TransformModifier {
public:
    static void Describe(Type<AxisConstraintModifier>& type);
    AxisConstraintModifier() : TransformModifier(Color::Magenta) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

private:
    Vector3 axisMask{1, 1, 1};
};

/// Moves the position along the reference's forward direction, kept level.
class ForwardFlatOffsetModifier : public TransformModifier {
public:
    static void Describe(Type<ForwardFlatOffsetModifier>& type);
    ForwardFlatOffsetModifier() : TransformModifier(Color::Yellow) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

private:
    float offset = 0.3f;
};

/// Moves the position along the reference's forward direction.
class ForwardOffsetModifier : public TransformModifier {
public:
    static void Describe(Type<ForwardOffsetModifier>& type);
    ForwardOffsetModifier() : TransformModifier({1, 0.4f, 0.4f, 1}) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

private:
    float offset = 0.3f;
};

/// Replaces the position with a point in the reference's own space.
class LocalOffsetModifier : public TransformModifier {
public:
    static void Describe(Type<LocalOffsetModifier>& type);
    LocalOffsetModifier() : TransformModifier({1, 0.5f, 0, 1}) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

private:
    Vector3 localOffset{0, 0, 0.3f};
};

/// Pins the position on chosen world axes.
class WorldAxisLockModifier : public TransformModifier {
public:
    static void Describe(Type<WorldAxisLockModifier>& type);
    WorldAxisLockModifier() : TransformModifier(Color::Green) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

private:
    bool relativeToReference = false; ///< Whether `lockValue` counts from the reference or from the origin.
    Vector3 lockValue{0, 0, 0};
    bool lockX = false;
    bool lockY = true;
    bool lockZ = false;
};

/// Moves the position a distance along a world direction.
class WorldDirectionOffsetModifier : public TransformModifier {
public:
    static void Describe(Type<WorldDirectionOffsetModifier>& type);
    WorldDirectionOffsetModifier() : TransformModifier(Color::Cyan) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

private:
    Vector3 direction{0, 0, 1};
    float distance = 0.3f;
};

/// Moves the position by a world offset, and along the reference's level forward direction.
class WorldOffsetModifier : public TransformModifier {
public:
    static void Describe(Type<WorldOffsetModifier>& type);
    WorldOffsetModifier() : TransformModifier(Color::Yellow) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

private:
    Vector3 worldOffset{0, 0, 0};
    float horizontalForwardOffset = 0.3f;
};

} // namespace Zelvo::Utils
