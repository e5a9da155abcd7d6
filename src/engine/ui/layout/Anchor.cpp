/*
 * Turns anchors into fractions of a box, and reads and applies padding.
 */
#include "engine/ui/layout/Anchor.h"

namespace Zelvo::Engine {

Vector2 FractionOf(Anchor anchor) {
    const int index = Clamp(static_cast<int>(anchor), 0, 8);
    // Relies on the enumerators running row by row, three to a row: Right is 5, so (2, 1) / 2
    // gives (1, 0.5).
    return Vector2(index % 3, index / 3) / 2.0f;
}

void Padding::Describe(Type<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void Padding::ReadShorthand(const Json& node, Reader&) {
    const std::vector<Json> given = node.IsArray() ? node.Items() : std::vector{node};
    if (given.empty() || 4 % given.size() != 0) throw ReadError(node, "expected one, two or four numbers");
    // Sides count clockwise from the top and wrap around: for [4, 8], left is index 3 % 2 = 1, so
    // 8.
    const auto side = [&](std::size_t index) { return given[index % given.size()].AsInt(); };
    *this = {.left = side(3), .right = side(1), .top = side(0), .bottom = side(2)};
}

Area Padding::Inside(const Area& area) const {
    return Area::Between(area.corner + Vector2(left, top), area.End() - Vector2(right, bottom));
}

} // namespace Zelvo::Engine
