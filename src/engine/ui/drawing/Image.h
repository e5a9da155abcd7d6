#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/drawing/Graphic.h"

namespace Zelvo::Engine {

enum class ImageFit {
    Stretch,
    Contain, ///< All of the sprite, in its own proportions.
    Cover    ///< All of the rectangle, with the sprite in its own proportions and cropped.
};

/// How an image grows with its fill amount. The two round ones begin at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A box of colour, or a sprite tinted by the colour; with rounded corners and a border, if it is given any.
class Image final : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Image() : Graphic(true) {}

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { ChangeLook(_sprite, sprite); }
    /// What is shown: the override, or else the sprite.
    Ref<Sprite> OverrideSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
    void SetOverrideSprite(Ref<Sprite> sprite) { ChangeLook(_overrideSprite, sprite); }

    float FillAmount() const { return Clamp01(_fillAmount); }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { ChangeLook(_fillAmount, Clamp01(amount)); }

    /// Radii too large for the rectangle are drawn smaller, so a very large one makes a pill or a disc.
    const CornerRadii& Radii() const { return _radius; }
    void SetRadii(CornerRadii radii) { ChangeLook(_radius, radii); }
    void SetRadius(float radius) { SetRadii(CornerRadii::All(radius)); }
    void SetBorderColor(Color color) { ChangeLook(_borderColor, color); }
    void SetBorderWidth(float width) { ChangeLook(_borderWidth, width); }

private:
    void Paint(Painter& painter) override;
    Area SpriteAreaIn(const Area& bounds) const;
    void ApplyFill(DrawItem::Panel& panel) const;

    Ref<Sprite> _sprite, _overrideSprite;
    ImageFit _fit = ImageFit::Contain;
    CornerRadii _radius;
    Color _borderColor;
    float _borderWidth = 0;
    float _fillAmount = 1;
    FillDirection _fillDirection = FillDirection::Right;
};

} // namespace Zelvo::Engine
