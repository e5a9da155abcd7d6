#pragma once

#include "engine/Engine.h"
#include "engine/ui/layout/Area.h"

#include <variant>

namespace Zelvo::Engine {

class Sprite;
class TextLayout;

/// How a rectangle is seen, with all that its ancestors do to it.
struct View {
    Affine toScreen;
    Area clip = Area::Everything(); ///< On the screen.
    float alpha = 1;
    bool takesPointer = true;
};

/// A scene file may give one number for all, or [top left, top right, bottom right, bottom left].
struct CornerRadii {
    static void Describe(Type<CornerRadii>& type);
    void ReadShorthand(const Json& node, Reader& reader);

    static CornerRadii All(float radius) { return {radius, radius, radius, radius}; }
    /// The radii of an outline that runs so far outside.
    CornerRadii Grown(float by) const { return {topLeft + by, topRight + by, bottomRight + by, bottomLeft + by}; }
    bool operator==(const CornerRadii&) const = default;

    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
};

/// One thing to draw. Two that are equal give the same pixels.
struct DrawItem {
    /// A rounded box, filled with a colour or with a sprite that the colour tints.
    struct Panel {
        Area area;
        CornerRadii radii;
        Color color;
        Color borderColor;
        float borderWidth = 0; ///< Inside the area.
        Ref<Sprite> sprite;
        Area spriteArea; ///< Where the whole sprite would lie; only what is inside `area` shows.
        float sweep = 1; ///< The part of a turn from the top that shows; clockwise unless negative.

        bool operator==(const Panel&) const = default;
    };

    struct Label {
        std::shared_ptr<const TextLayout> layout;
        Vector2 origin;
        Color color;

        bool operator==(const Label&) const = default;
    };

    std::variant<Panel, Label> shape;
    Affine toScreen;
    Area bounds; ///< On the screen, and clipped. Nothing is drawn outside.
    float alpha = 1;

    bool operator==(const DrawItem&) const = default;
};

/// From back to front.
using DrawList = std::vector<DrawItem>;

/// The part of the screen in which two lists may give different pixels.
Area Difference(const DrawList& before, const DrawList& after);

} // namespace Zelvo::Engine
