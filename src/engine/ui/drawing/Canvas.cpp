/*
 * Canvas works out how its layout units map to window pixels, and CanvasGroup changes how all
 * below it is seen and whether it can be used.
 */
#include "engine/ui/drawing/Canvas.h"

#include "engine/ui/Compositor.h"
#include "engine/ui/controls/Selectable.h"

namespace Zelvo::Engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Widget>()
        .Field("space", &Canvas::_space)
        .Field("referenceSize", &Canvas::_referenceSize)
        .Field("sortOrder", &Canvas::_sortOrder)
        .Operation("SetSortOrder", &Canvas::SetSortOrder);
}

// The smaller ratio makes the whole reference size fit: 1280 by 800 in a 1920 by 1080 window gives
// min(1.5, 1.35) = 1.35. The lower limit prevents division by zero and keeps a small world panel
// from being blown up to fill the window.
float Canvas::Scale() const {
    const Vector2 least = _space == CanvasSpace::World ? DefaultReferenceSize() : Vector2(1);
    const Vector2 ratio = Screen::Size() / glm::max(_referenceSize, least);
    return std::min(ratio.x, ratio.y);
}

Vector2 Canvas::LayoutSize() const { return _space == CanvasSpace::World ? _referenceSize : Screen::Size() / Scale(); }

Affine Canvas::ToScreen() const {
    const float scale = Scale();
    // Rounding the margin keeps the origin on a whole pixel.
    return {{scale, 0}, {0, scale}, glm::round((Screen::Size() - LayoutSize() * scale) / 2.0f)};
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Base<Widget>()
        .Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksPointer", &CanvasGroup::_blocksPointer)
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable)
        .Operation("SetBlocksPointer", &CanvasGroup::SetBlocksPointer);
}

void CanvasGroup::SetInteractable(bool interactable) {
    ChangeLook(_interactable, interactable);
    // Controls store their look, so each must ask CanInteract again.
    for (const Ref<Selectable>& control : GetComponentsInChildren<Selectable>()) {
        if (control) control->RefreshState();
    }
}

void CanvasGroup::Affect(View& view) const {
    // Both combine with what comes from above, so an inner group can't undo an outer one.
    view.alpha *= Alpha();
    view.takesPointer &= _blocksPointer;
}

} // namespace Zelvo::Engine
