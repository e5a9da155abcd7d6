/*
 * Measures angles on a plane and places a point against a line in space, without keeping state.
 * The line helpers build on each other: ShortestDistanceFromPointToLine feeds
 * DistanceOfPointOverLine, which feeds IntersectionPoint.
 */
#include "training/math/MathUtils.h"

#include "base/geometry/Math.h"

#include <algorithm>

namespace Zelvo::Utils::Math {

float MathUtils::GetAngle(Vector2 a, Vector2 b) {
    // x is passed before y to make +y heading 0: a = (1, 0) and b = (0, 1) give 90 - 0 = 90.
    return (std::atan2(a.x, a.y) - std::atan2(b.x, b.y)) * RadiansToDegrees;
}

float MathUtils::GetAngle(Vector2 origin, Vector2 pointA, Vector2 pointB) {
    return GetAngle(pointA - origin, pointB - origin);
}

float MathUtils::RelativePositionValueBetweenPoints(Vector3 a, Vector3 b, Vector3 p, bool reverse) {
    return glm::dot(b - a, p - (reverse ? b : a));
}

float MathUtils::ShortestDistanceFromPointToLine(Vector3 a, Vector3 b, Vector3 p) {
    const float length = glm::distance(a, b);
    // The cross product is the area of a parallelogram with base AB, so dividing by the base
    // leaves its height: A (0, 0, 0), B (2, 0, 0) and P (1, 3, 0) give 6 / 2 = 3.
    return length > 0 ? glm::length(glm::cross(b - a, p - a)) / length : glm::distance(a, p);
}

float MathUtils::DistanceOfPointOverLine(Vector3 a, Vector3 b, Vector3 p) {
    const float offLine = ShortestDistanceFromPointToLine(a, b, p);
    // By Pythagoras, the same points give sqrt(10 - 9) = 1. Rounding can push the difference just
    // below 0, where the root would be NaN, hence the floor.
    return std::sqrt(std::max(SquaredLength(p - a) - offLine * offLine, 0.0f));
}

Vector3 MathUtils::IntersectionPoint(Vector3 a, Vector3 b, Vector3 p) {
    return PointAtDistanceOverVector(a, b, DistanceOfPointOverLine(a, b, p));
}

Vector3 MathUtils::ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    // Signed, unlike DistanceOfPointOverLine, so a point behind A can be told apart and held at A.
    const float along = glm::dot(p - a, Normalized(b - a));
    if (along <= 0) return a;
    return along >= glm::distance(a, b) ? b : PointAtDistanceOverVector(a, b, along);
}

Vector3 MathUtils::PointAtDistanceOverVector(Vector3 a, Vector3 b, float distance) {
    return a + Normalized(b - a) * distance;
}

} // namespace Zelvo::Utils::Math
