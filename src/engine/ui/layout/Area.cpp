/*
 * Builds and combines boxes from their corners, and maps points and boxes through an affine
 * mapping and back.
 */
#include "engine/ui/layout/Area.h"

#include <limits>

namespace Zelvo::Engine {

// A max short of min gives size 0, so areas that do not meet intersect in an empty one.
Area Area::Between(Vector2 min, Vector2 max) { return {min, glm::max(max - min, 0.0f)}; }

bool Area::Contains(Vector2 point) const {
    return point.x >= corner.x && point.y >= corner.y && point.x < End().x && point.y < End().y;
}

Area Area::Intersection(const Area& other) const {
    return Between(glm::max(corner, other.corner), glm::min(End(), other.End()));
}

Area Area::Union(const Area& other) const {
    // An empty area's corner would otherwise still stretch the result.
    if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
    return Between(glm::min(corner, other.corner), glm::max(End(), other.End()));
}

Area Affine::Apply(const Area& area) const {
    const Vector2 start = Apply(area.corner), across = xAxis * area.size.x, down = yAxis * area.size.y;
    // A quarter turn with axes (0, 1) and (-1, 0) takes a 4 by 2 area at the origin to corner (-2,
    // 0), size (2, 4).
    return {start + glm::min(across, 0.0f) + glm::min(down, 0.0f), glm::abs(across) + glm::abs(down)};
}

Vector2 Affine::Unapply(Vector2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Comparisons with this are false, so Contains refuses the point.
    if (determinant == 0) return Vector2(std::numeric_limits<float>::quiet_NaN());
    const Vector2 p = point - origin;
    return Vector2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / determinant;
}

Affine Affine::operator*(const Affine& inner) const {
    // Axes are directions, so they must not be moved by the origin.
    const Affine linear{xAxis, yAxis};
    return {linear.Apply(inner.xAxis), linear.Apply(inner.yAxis), Apply(inner.origin)};
}

} // namespace Zelvo::Engine
