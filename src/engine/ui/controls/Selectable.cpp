/*
 * Pointer, enable and selection events change a few flags, and RefreshState turns most of these
 * into what is seen: a highlight on the target graphic, a fade of the whole control and a repaint.
 * It also gives up the selection once the control can't interact. The event system is asked to
 * select an object, and a control's own flag changes in SetSelected. Keys that activate a
 * Clickable are sent on as clicks, so they end in the same Click as a pointer's.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/Compositor.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/drawing/Canvas.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/drawing/Painter.h"
#include "engine/ui/events/EventSystem.h"

namespace Zelvo::Engine {
namespace {

constexpr float HoverStrength = 0.1f, PressStrength = 0.22f, DisabledAlpha = 0.4f, FocusRingWidth = 2;

// A rectangle clipped away entirely is judged by the scroll view around it, so a row scrolled out
// of a visible list still counts as uncovered. The search starts at the parent, so each step of
// the recursion climbs and it must end.
bool IsUncovered(Rectangle& rectangle) {
    const View view = rectangle.GetView();
    if (view.alpha <= 0 || !view.takesPointer) return false;
    const Area visible = rectangle.OnScreen().Intersection(view.clip);
    if (visible.IsEmpty()) {
        const Ref<Rectangle> parent = rectangle.Parent();
        const Ref<ScrollView> list = parent ? parent->GetComponentInParents<ScrollView>() : nullptr;
        return list && IsUncovered(list->GetRectangle());
    }
    // Only the centre of the visible part is tested. A hit on something inside the rectangle, such
    // as a button's label, is no cover, and neither is hitting nothing.
    const Ref<SceneObject> hit = Compositor::Current().HitTest(visible.Center());
    return !hit || hit->GetTransform().IsWithin(rectangle.GetTransform());
}

} // namespace

void StateColors::Describe(Type<StateColors>& type) {
    type.Field("hovered", &StateColors::hovered)
        .Field("pressed", &StateColors::pressed)
        .Field("disabled", &StateColors::disabled)
        .Field("focus", &StateColors::focus);
}

// The field "interactable" binds the member itself, while the property goes through the setter and
// so refreshes the look. OnEnable refreshes too, which covers values written straight to the
// fields.
void Selectable::Describe(Type<Selectable>& type) {
    type.Base<Widget>()
        .Field("interactable", &Selectable::_interactable)
        .Field("transition", &Selectable::_transition)
        .Field("colors", &Selectable::_colors)
        .Field("targetGraphic", &Selectable::_targetGraphic)
        .Field("takesSelection", &Selectable::_takesSelection)
        .Property("interactable", &Selectable::IsInteractable, &Selectable::SetInteractable)
        .Operation("SetInteractable", &Selectable::SetInteractable)
        .Operation("Select", &Selectable::Select);
}

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) RefreshState();
}

bool Selectable::CanInteract() const {
    // A disabled group locks nothing, whatever its flag says.
    const auto locks = [](const Ref<CanvasGroup>& group) { return group->IsEnabled() && !group->IsInteractable(); };
    return _interactable && IsActiveAndEnabled() && std::ranges::none_of(GetComponentsInParents<CanvasGroup>(), locks);
}

void Selectable::SetColors(const StateColors& colors) {
    _colors = colors;
    RefreshState();
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    RefreshState();
}

Ref<Graphic> Selectable::TargetGraphic() const { return _targetGraphic ? _targetGraphic : GetComponent<Graphic>(); }

void Selectable::Select() {
    if (!CanInteract()) return;
    ScrollView::Reveal(GetRectangle());
    EventSystem::Current().SetSelected(Owner());
}

bool Selectable::IsNavigable() const {
    // Stricter than CanInteract: Select still works on a control that this rules out for keys.
    return _takesSelection && CanInteract() && !GetComponentInParents<IKeepsSelection>();
}

bool Selectable::IsReachable() const { return IsUncovered(GetRectangle()); }

// Measures from the middle of the bottom edge to each centre and scores down / distance². 100
// straight down gives 0.01, while 200 straight down, or 100 down and 100 aside, gives 0.005. What
// is level or higher scores 0 and can't win, which also rules out this control and a division by
// zero. The result is null when nothing qualifies.
Ref<Selectable> Selectable::FindSelectableBelow() const {
    const Area own = GetRectangle().OnScreen();
    const Vector2 from(own.Center().x, own.End().y);
    Ref<Selectable> best;
    float bestScore = 0;
    for (const Ref<Selectable>& other : FindComponents<Selectable>()) {
        if (!other->IsNavigable()) continue;
        // Near and straight down is best.
        const Vector2 way = other->GetRectangle().OnScreen().Center() - from;
        const float score = way.y > 0 ? way.y / glm::dot(way, way) : 0;
        // Reachability needs a hit test, so it is asked only of a control that would take the
        // lead.
        if (score <= bestScore || !other->IsReachable()) continue;
        best = other;
        bestScore = score;
    }
    return best;
}

void Selectable::OnEnable() {
    Widget::OnEnable();
    RefreshState();
}

void Selectable::OnDisable() {
    // Forgotten here so that a control disabled while held or hovered doesn't come back in that
    // state.
    _hoveringPointers.clear();
    _isPressed = false;
    RefreshState();
    Widget::OnDisable();
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    _hoveringPointers.push_back(event.pointerId);
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    // Pointers are kept by id, so with 1 and 2 over the control, the exit of 1 leaves it hovered
    // by 2.
    std::erase(_hoveringPointers, event.pointerId);
    RefreshState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _isPressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _isPressed = false;
    RefreshState();
}

void Selectable::SetSelected(bool isSelected) {
    // The flag already has its new value when OnSelect or OnDeselect runs, and setting the same
    // value again calls neither.
    if (std::exchange(_isSelected, isSelected) == isSelected) return;
    InvalidateDrawing();
    isSelected ? OnSelect() : OnDeselect();
}

void Selectable::RefreshState() {
    const bool canInteract = CanInteract();
    // The fade stands in for a missing disabled colour, so the two are never combined. The result
    // is stored because Affect reads it later.
    _isFaded = !canInteract && _transition == Transition::Tint && !_colors.disabled;
    if (const Ref<Graphic> graphic = TargetGraphic()) graphic->SetHighlight(CurrentHighlight());
    InvalidateDrawing();
    if (_isSelected && !canInteract) EventSystem::Current().SetSelected(nullptr);
}

// The first matching state wins, so pressed hides hovered. The strengths count only where no
// colour is given. A disabled state without a colour yields an empty highlight and leaves the work
// to the fade.
Graphic::Highlight Selectable::CurrentHighlight() const {
    if (_transition == Transition::None || !IsActiveAndEnabled()) return {};
    if (!CanInteract()) return {_colors.disabled};
    if (_isPressed) return {_colors.pressed, PressStrength};
    return IsHovered() ? Graphic::Highlight{_colors.hovered, HoverStrength} : Graphic::Highlight{};
}

void Selectable::Affect(View& view) const {
    // Multiplied, so it adds to fades from above: under a group at 0.5 the control shows at 0.2.
    if (_isFaded) view.alpha *= DisabledAlpha;
}

bool Selectable::ShowsFocus() const { return _isSelected && EventSystem::Current().IsNavigatingByKeys(); }

void Selectable::PaintOverChildren(Painter& painter) {
    if (!ShowsFocus()) return;
    const float outset = FocusRingOutset();
    const Ref<Image> image = GetComponent<Image>();
    // The border lies inside its area, so with an outset of 4 and a width of 2 the ring leaves a
    // gap of 2 around the control. Growing the radii keeps the corners parallel: 8 becomes 12.
    painter.Draw(DrawItem::Panel{.area = painter.Bounds().Grown(outset),
                                 .radii = (image ? image->Radii() : CornerRadii::All(FocusRingWidth)).Grown(outset),
                                 .borderColor = _colors.focus,
                                 .borderWidth = FocusRingWidth});
}

void Clickable::Click() {
    if (CanInteract()) OnClicked();
}

void Clickable::OnKey(Key key, bool isRepeat) {
    // Repeats are dropped, so a held key clicks once. The reach test keeps a key from working a
    // selected control that a popup has covered since.
    const bool activates = !isRepeat && (key == Key::Enter || key == Key::Space);
    if (activates && IsReachable()) EventSystem::Current().SendClick(Owner());
}

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("OnClick", &Button::OnClick).Operation("Click", &Button::Click);
}

} // namespace Zelvo::Engine
