/*
 * Reads corner radii and finds which part of the screen must be drawn again when one draw list
 * follows another.
 */
#include "engine/ui/drawing/DrawList.h"

#include "engine/graphics/Sprite.h"

namespace Zelvo::Engine {

void CornerRadii::Describe(Type<CornerRadii>& type) {
    type.Field("topLeft", &CornerRadii::topLeft)
        .Field("topRight", &CornerRadii::topRight)
        .Field("bottomRight", &CornerRadii::bottomRight)
        .Field("bottomLeft", &CornerRadii::bottomLeft);
}

void CornerRadii::ReadShorthand(const Json& node, Reader&) {
    if (!node.IsArray()) {
        *this = All(node.AsFloat());
        return;
    }
    const std::vector<Json>& given = node.Items();
    if (given.size() != 4) throw ReadError(node, "expected one or four numbers");
    *this = {given[0].AsFloat(), given[1].AsFloat(), given[2].AsFloat(), given[3].AsFloat()};
}

// Skips the equal items at both ends and joins the bounds of the rest. From A B C to A X C, that
// is B and X: the old bounds count too, since what was there must vanish. Equal items between two
// changes are included.
Area Difference(const DrawList& before, const DrawList& after) {
    auto [oldFirst, newFirst] = std::ranges::mismatch(before, after);
    auto oldEnd = before.end(), newEnd = after.end();
    while (oldEnd != oldFirst && newEnd != newFirst && oldEnd[-1] == newEnd[-1]) --oldEnd, --newEnd;

    Area changed;
    for (; oldFirst != oldEnd; ++oldFirst) changed = changed.Union(oldFirst->bounds);
    for (; newFirst != newEnd; ++newFirst) changed = changed.Union(newFirst->bounds);
    return changed;
}

} // namespace Zelvo::Engine
