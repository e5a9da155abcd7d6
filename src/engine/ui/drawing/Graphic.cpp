/*
 * Derives the colour shown from the graphic's own colour, its highlight and a rendered alpha that
 * a routine can fade over several frames.
 */
#include "engine/ui/drawing/Graphic.h"

namespace Zelvo::Engine {
namespace {

// Colours brighter than 0.65 go towards black, others towards white. Alpha rises as well: 0.5 at
// strength 0.1 becomes 0.55.
Color Emphasised(Color color, float strength) {
    const bool isLight = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b > 0.65f;
    const Color solid = Lerp(color, isLight ? Color::Black : Color::White, strength).WithAlpha(1);
    // A colour that barely shows gets a veil of grey instead, which stands out on any background.
    return color.a < 0.02f ? Color::Gray.WithAlpha(2 * strength) : solid.WithAlpha(Lerp(color.a, 1, strength));
}

} // namespace

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Widget>()
        .Field("color", &Graphic::_color)
        .Field("catchesPointer", &Graphic::_catchesPointer)
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Operation("SetColor", &Graphic::SetColor)
        .Operation("CrossFadeAlpha", &Graphic::CrossFadeAlpha);
}

void Graphic::SetRenderedAlpha(float alpha) {
    // A fade left running would overwrite the new alpha on the next frame.
    _fade.Stop();
    _fadeTarget = Clamp01(alpha);
    ChangeLook(_renderedAlpha, _fadeTarget);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds) {
    // Written so that a NaN duration also takes effect at once.
    if (!(seconds > 0) || !IsActiveAndEnabled()) return SetRenderedAlpha(alpha);
    _fade.Stop();
    _fadeTarget = Clamp01(alpha);
    _fade = StartRoutine(Fade(seconds));
}

Routine Graphic::Fade(float seconds) {
    // Starts from the present alpha, so a fade that replaces another goes on without a jump.
    const float from = _renderedAlpha;
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += DeltaTime();
        ChangeLook(_renderedAlpha, Lerp(from, _fadeTarget, elapsed / seconds));
    }
}

void Graphic::OnDisable() {
    // Completes a fade that is cut short. With none running, the target equals the present alpha
    // and nothing changes.
    SetRenderedAlpha(_fadeTarget);
    Widget::OnDisable();
}

Color Graphic::ShownColor() const {
    const Color color =
        _highlight.color.value_or(_highlight.strength > 0 ? Emphasised(_color, _highlight.strength) : _color);
    // Applies to highlights too, so a graphic faded to 0 stays invisible when hovered.
    return color.WithAlpha(color.a * _renderedAlpha);
}

} // namespace Zelvo::Engine
