/*
 * Culls shapes before they reach the draw list. Both Draw overloads drop what has no visible
 * colour, and Add then drops what falls outside the clip, storing the rest with its transform,
 * alpha and clipped screen bounds.
 */
#include "engine/ui/drawing/Painter.h"

#include "engine/ui/text/TextLayout.h"

namespace Zelvo::Engine {

template <class Shape>
void Painter::Add(const Shape& shape, const Area& extent) {
    // Tested before the fringe is added, which would give even an empty extent some size.
    if (extent.IsEmpty()) return;
    constexpr float Fringe = 1; // for smoothed edges, and for snapping to pixels
    const Area onScreen = _view.toScreen.Apply(extent).Grown(Fringe);
    // An infinity or NaN in either coordinate makes the sum non-finite too.
    if (!std::isfinite(onScreen.End().x + onScreen.End().y)) return;
    const Area bounds = onScreen.Intersection(_view.clip);
    if (!bounds.IsEmpty()) _list.push_back({shape, _view.toScreen, bounds, _view.alpha});
}

bool Painter::IsNearView() const {
    constexpr float Overflow = 200;
    return !_view.toScreen.Apply(Bounds().Grown(Overflow)).Intersection(_view.clip).IsEmpty();
}

void Painter::Draw(const DrawItem::Panel& panel) {
    const bool hasBorder = panel.borderWidth > 0 && panel.borderColor.a > 0;
    if (panel.sweep != 0 && (panel.color.a > 0 || hasBorder)) Add(panel, panel.area);
}

void Painter::Draw(const DrawItem::Label& label) {
    const Area ink = label.layout->Ink();
    if (label.color.a > 0) Add(label, {label.origin + ink.corner, ink.size});
}

} // namespace Zelvo::Engine
