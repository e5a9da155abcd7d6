#pragma once

// Space is y up, +z forward, +x right, and angles are in degrees: a yaw of 90 turns forward to +x.
// A product of rotations applies the right one first. glm gives dot, cross, length and distance.

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/geometric.hpp>

namespace Zelvo {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
/// The default is the identity. Beware that its constructor takes w first.
using Quaternion = glm::quat;

inline const Vector3 WorldRight{1, 0, 0};
inline const Vector3 WorldUp{0, 1, 0};
inline const Vector3 WorldForward{0, 0, 1};

/// Zero for a length of 0.00001 or less.
Vector3 Normalized(Vector3 v);
Vector2 Normalized(Vector2 v);
/// Level and normalised.
inline Vector3 Flat(Vector3 v) { return Normalized(Vector3(v.x, 0, v.z)); }
inline float SquaredLength(Vector3 v) { return glm::dot(v, v); }

Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
/// Zero for a direction that is zero.
Vector3 Project(Vector3 v, Vector3 direction);
inline Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }
/// From 0 to 180; 0 when either is zero.
float Angle(Vector3 a, Vector3 b);
/// From -180 to 180: positive for a turn about `axis` in the sense of AngleAxis.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Closer than 0.00001.
bool Approximately(Vector3 a, Vector3 b);

/// The identity for a zero quaternion, or one that is not finite.
Quaternion Normalized(Quaternion q);
/// Of a unit quaternion.
inline Quaternion Inverse(Quaternion q) { return glm::conjugate(q); }
/// (pitch, yaw, roll), applied as yaw × pitch × roll.
Quaternion FromEuler(Vector3 degrees);
/// Each from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);
/// The identity for a zero axis.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The identity for a zero direction; the shortest turn to it when it lies along `up`.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Both take the shortest arc and clamp `t`; Lerp is the normalised straight one.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion Lerp(Quaternion from, Quaternion to, float t);
/// From 0 to 180, and 180 from the all-zero quaternion.
float Angle(Quaternion a, Quaternion b);

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 PointAt(float distance) const { return origin + Normalized(direction) * distance; }
};

/// A box along the world's axes. Its faces belong to it.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, max - min}; }
    Vector3 Extents() const { return size / 2.0f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    Vector3 ClosestPoint(Vector3 point) const;
    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
};

} // namespace Zelvo
