/*
 * Implements vector and rotation helpers on top of glm, with a defined result for degenerate input
 * such as zero vectors. FromEuler and FromToRotation are built on AngleAxis, and LookRotation
 * falls back on FromToRotation when `up` gives it no sideways direction. Blended rotations are
 * normalised again before they are returned.
 */
#include "base/geometry/Geometry.h"

#include "base/geometry/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace Zelvo {
namespace {

constexpr float Negligible = 1e-5f;

// Turns a result of atan2 into degrees from 0 up to 360: -30 becomes 330.
float Wrapped(double radians) {
    // A hair below zero is rounding noise, not almost a full turn.
    const double degrees = radians * 180 / std::numbers::pi;
    if (std::abs(degrees) < 1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

} // namespace

Vector3 Normalized(Vector3 v) {
    const float length = glm::length(v);
    return length > Negligible ? v / length : Vector3();
}

Vector2 Normalized(Vector2 v) { return Normalized(Vector3(v, 0)); }
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Vector2 Lerp(Vector2 from, Vector2 to, float t) { return from + (to - from) * Clamp01(t); }

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 keeps a negative step from dividing by zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vector3 Project(Vector3 v, Vector3 direction) {
    const float squared = SquaredLength(direction);
    return squared > 0 ? direction * (glm::dot(v, direction) / squared) : Vector3();
}

float Angle(Vector3 a, Vector3 b) {
    if (SquaredLength(a) == 0 || SquaredLength(b) == 0) return 0;
    // atan2 stays accurate near 0 and 180, where acos of a rounded cosine does not, and it needs
    // no unit vectors.
    return static_cast<float>(std::atan2(double{glm::length(glm::cross(a, b))}, glm::dot(a, b)) * 180 /
                              std::numbers::pi);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Sign gives 1 for 0, so exact opposites give 180, not 0.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

bool Approximately(Vector3 a, Vector3 b) { return glm::distance(a, b) < Negligible; }

Quaternion Normalized(Quaternion q) {
    const float length = glm::length(q);
    if (!(length > 0) || !std::isfinite(length)) return {};
    // One that is a unit already stays bit for bit, so what was set reads back equal.
    return std::abs(length - 1) < 1e-6f ? q : q / length;
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(Normalized(rotation))));
    // Column m[2] is the turned forward: (sin yaw · cos pitch, -sin pitch, cos yaw · cos pitch).
    // `level` is the size of cos pitch, so pitch comes out as 0 to 90 or 270 to 360; a steeper one
    // returns as an equal rotation with another yaw and roll.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = Wrapped(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
    if (level < 1e-5) return {pitch, Wrapped(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, Wrapped(std::atan2(m[2].x, m[2].z)), Wrapped(std::atan2(m[0].y, m[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward), x = Normalized(glm::cross(Normalized(up), z));
    if (x == Vector3()) return FromToRotation({0, 0, 1}, z);
    // `z` and `x` are perpendicular units, so their cross product is the third; the columns are
    // the turned right, up and forward.
    return Normalized(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalized(from), b = Normalized(to);
    Vector3 axis = Normalized(glm::cross(a, b));
    // Between opposites any perpendicular serves.
    if (axis == Vector3()) axis = glm::cross(a, std::abs(a.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1));
    return AngleAxis(Angle(a, b), axis);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t)));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    // q and -q are the same rotation, so a negative dot flips `to`; otherwise the blend would go
    // the long way round.
    return Normalized(from * (1 - Clamp01(t)) + to * (Sign(glm::dot(from, to)) * Clamp01(t)));
}

float Angle(Quaternion a, Quaternion b) {
    const float cosine = std::abs(glm::dot(a, b));
    // The dot is the cosine of half the angle. The cut-off keeps acos from a value rounded above
    // 1, and makes turns under about 0.16 degrees count as 0.
    return cosine > 1 - 1e-6f ? 0 : 2 * std::acos(cosine) * RadiansToDegrees;
}

// A point inside comes back unchanged, which Contains relies on.
Vector3 Bounds::ClosestPoint(Vector3 point) const { return glm::min(glm::max(point, Min()), Max()); }

} // namespace Zelvo
