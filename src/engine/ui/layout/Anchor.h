#pragma once

#include "engine/Engine.h"
#include "engine/ui/layout/Area.h"

namespace Zelvo::Engine {

/// One of the nine places in a box.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the top left to (1, 1) at the bottom right.
Vector2 FractionOf(Anchor anchor);

/// Room along the four edges of a box. A scene file may also give one number for all, [vertical, horizontal] or
/// [top, right, bottom, left].
struct Padding {
    static void Describe(Type<Padding>& type);
    void ReadShorthand(const Json& node, Reader& reader);

    /// Left plus right, and top plus bottom.
    Vector2 Total() const { return Vector2(left, top) + Vector2(right, bottom); }
    Area Inside(const Area& area) const;
    bool operator==(const Padding&) const = default;

    int left = 0, right = 0, top = 0, bottom = 0;
};

} // namespace Zelvo::Engine
