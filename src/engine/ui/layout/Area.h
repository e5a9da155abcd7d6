#pragma once

#include "base/geometry/Geometry.h"

#include <glm/common.hpp>

namespace Zelvo::Engine {

/// A flat box along the axes, with y growing downwards as on a screen.
struct Area {
    Vector2 corner; ///< Top left.
    Vector2 size;

    static Area Between(Vector2 min, Vector2 max);
    static Area Everything() { return {Vector2(-1e6f), Vector2(2e6f)}; }

    Vector2 End() const { return corner + size; }
    Vector2 Center() const { return corner + size / 2.0f; }
    bool IsEmpty() const { return !(size.x > 0 && size.y > 0); }
    /// The top and left edges belong to it; the others do not.
    bool Contains(Vector2 point) const;
    Area Intersection(const Area& other) const;
    /// An empty area adds nothing.
    Area Union(const Area& other) const;
    Area Grown(float by) const { return Between(corner - by, End() + by); }
    bool operator==(const Area&) const = default;
};

/// A mapping of the plane that moves, turns and scales.
struct Affine {
    Vector2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    Vector2 Apply(Vector2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The smallest area that holds the image.
    Area Apply(const Area& area) const;
    /// The point that is mapped to this one. Not a number when the mapping flattens the plane.
    Vector2 Unapply(Vector2 point) const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const;
    bool operator==(const Affine&) const = default;
};

} // namespace Zelvo::Engine
