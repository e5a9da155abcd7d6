#pragma once

#include "base/geometry/Geometry.h"

namespace Zelvo::Utils::Math {

/// Angles on the plane, and a point P measured against the line from A to B.
struct MathUtils {
    /// The difference of two headings, each from +y towards +x, in degrees. Not wrapped: from -360 to 360.
    static float GetAngle(Vector2 a, Vector2 b);
    static float GetAngle(Vector2 origin, Vector2 pointA, Vector2 pointB);

    /// Positive when P lies ahead of A (of B, with `reverse`) in the direction from A to B. It grows with |B - A|.
    static float RelativePositionValueBetweenPoints(Vector3 a, Vector3 b, Vector3 p, bool reverse);
    /// To the endless line; to A when B is the same point.
    static float ShortestDistanceFromPointToLine(Vector3 a, Vector3 b, Vector3 p);
    /// From A to the foot of the perpendicular from P, without sign.
    static float DistanceOfPointOverLine(Vector3 a, Vector3 b, Vector3 p);
    /// That foot, or where it lies behind A, its mirror image ahead of A.
    static Vector3 IntersectionPoint(Vector3 a, Vector3 b, Vector3 p);
    static Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p);
    static Vector3 PointAtDistanceOverVector(Vector3 a, Vector3 b, float distance);
};

} // namespace Zelvo::Utils::Math
