/*
 * Turns an image's look into one panel for the painter. Paint gathers corners, colours and border,
 * places the sprite by its fit, then lets the fill amount cut the panel down before it is drawn.
 * The sprite's own area is kept apart from the panel's, so what is cut off is cropped and the rest
 * is not squeezed.
 */
#include "engine/ui/drawing/Image.h"

#include "engine/ui/drawing/Painter.h"

namespace Zelvo::Engine {

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("fit", &Image::_fit)
        .Field("radius", &Image::_radius)
        .Field("borderColor", &Image::_borderColor)
        .Field("borderWidth", &Image::_borderWidth)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillDirection", &Image::_fillDirection)
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetOverrideSprite", &Image::SetOverrideSprite)
        .Operation("SetFillAmount", &Image::SetFillAmount)
        .Operation("SetRadius", &Image::SetRadius)
        .Operation("SetBorderColor", &Image::SetBorderColor)
        .Operation("SetBorderWidth", &Image::SetBorderWidth);
}

void Image::Paint(Painter& painter) {
    DrawItem::Panel panel{.area = painter.Bounds(),
                          .radii = _radius,
                          .color = ShownColor(),
                          .borderColor = _borderColor.WithAlpha(_borderColor.a * RenderedAlpha()),
                          .borderWidth = _borderWidth};
    if (const Ref<Sprite> sprite = OverrideSprite()) {
        panel.sprite = sprite;
        panel.spriteArea = SpriteAreaIn(panel.area);
        // With Contain this shrinks the panel to the sprite; with Cover the sprite sticks out, and
        // the panel stays at the bounds.
        panel.area = panel.area.Intersection(panel.spriteArea);
    }
    ApplyFill(panel);
    painter.Draw(panel);
}

// Unless the fit is Stretch, there must be a sprite to show. For a 50x50 sprite in 200x100 the
// ratios are 4 and 2: Contain gives 100x100, Cover 200x200, both centred.
Area Image::SpriteAreaIn(const Area& bounds) const {
    if (_fit == ImageFit::Stretch) return bounds;
    const PixelRect pixels = OverrideSprite()->Area();
    // At least one pixel each way, so that an empty sprite does not divide by zero.
    const Vector2 natural = glm::max(Vector2(pixels.width, pixels.height), 1.0f), ratio = bounds.size / natural;
    const Vector2 size = natural * (_fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    return {bounds.Center() - size / 2.0f, size};
}

void Image::ApplyFill(DrawItem::Panel& panel) const {
    using enum FillDirection;
    if (_fillDirection == Clockwise || _fillDirection == Anticlockwise) {
        // The sign carries the direction; a sweep of 0 is not drawn at all.
        panel.sweep = _fillDirection == Clockwise ? FillAmount() : -FillAmount();
        return;
    }
    const int axis = _fillDirection == Up || _fillDirection == Down ? 1 : 0;
    // At a width of 200 and an amount of 0.25, 150 is empty: Right keeps 0 to 50, and Left moves
    // the corner to keep 150 to 200.
    const float empty = panel.area.size[axis] * (1 - FillAmount());
    panel.area.size[axis] -= empty;
    if (_fillDirection == Left || _fillDirection == Up) panel.area.corner[axis] += empty;
}

} // namespace Zelvo::Engine
