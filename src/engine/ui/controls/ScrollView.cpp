/*
 * Moves a content rectangle within its parent, the viewport, by changing its anchored position.
 * Dragging, the wheel, Reveal and layout changes go through ScrollBy, and scroll bars through
 * SetProgress; both end in SetOffset, which keeps the offset in range and updates the bar. Offset,
 * Overflow and Progress are worked out from the rectangles each time, so no scroll position is
 * stored here.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/ui/drawing/Painter.h"

namespace Zelvo::Engine {
namespace {

constexpr float IndicatorWidth = 4, IndicatorInset = 3, IndicatorEndGap = 10, LeastShownShare = 0.08f;
/// An anchored position counts y upwards.
constexpr std::array PositionSign{1.0f, -1.0f};

} // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Widget>()
        .Field("content", &ScrollView::_content)
        .Field("horizontal", &ScrollView::_horizontal)
        .Field("vertical", &ScrollView::_vertical)
        .Field("horizontalScrollbar", &ScrollView::_horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollView::_verticalScrollbar)
        .Field("wheelStep", &ScrollView::_wheelStep)
        .Field("indicatorColor", &ScrollView::_indicatorColor)
        .Operation("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition)
        .Operation("SetHorizontalNormalizedPosition", &ScrollView::SetHorizontalNormalizedPosition);
}

Ref<Rectangle> ScrollView::Content() const {
    if (_content || GetTransform().ChildCount() == 0) return _content;
    return GetTransform().Child(0).GetComponent<Rectangle>();
}

void ScrollView::OnEnable() {
    Widget::OnEnable();
    if (const Ref<Rectangle> content = Content()) Adopt(*content);
    // The bars call back into this view when moved. OnDisable removes the same listeners, so that
    // enabling again does not add them twice.
    if (Bar(0)) Bar(0)->OnValueChanged.Add(this, &ScrollView::SetHorizontalNormalizedPosition);
    if (Bar(1)) Bar(1)->OnValueChanged.Add(this, &ScrollView::SetVerticalNormalizedPosition);
}

void ScrollView::OnDisable() {
    if (Bar(0)) Bar(0)->OnValueChanged.Remove(this, &ScrollView::SetHorizontalNormalizedPosition);
    if (Bar(1)) Bar(1)->OnValueChanged.Remove(this, &ScrollView::SetVerticalNormalizedPosition);
    Widget::OnDisable();
}

void ScrollView::Adopt(Rectangle& content) const {
    const Anchor beginning = !_horizontal ? Anchor::Top : _vertical ? Anchor::TopLeft : Anchor::Left;
    // Content still anchored at the centre is moved to where scrolling begins, which is TopLeft
    // when both axes scroll. Other anchors are kept.
    if (content.GetAnchor() == Anchor::Center) content.SetAnchor(beginning);
    if (const Ref<Rectangle> viewport = content.Parent()) viewport->SetClips(true);
    for (const int axis : {0, 1}) {
        if (Scrolls(axis) && !content.GivenSize(axis)) content.SetFitsContent(axis, true);
    }
}

// Scrolling by nothing still runs SetOffset, which brings the offset back into range and refreshes
// the bars after a change of size.
void ScrollView::OnLaidOut() { ScrollBy({}); }

float ScrollView::Overflow(int axis) const {
    const Ref<Rectangle> content = Content();
    // Negative when the content fits: 200 with no margin in a viewport of 300 gives -100.
    return content->Size()[axis] + content->Margin().Total()[axis] - content->Parent()->Size()[axis];
}

float ScrollView::Offset(int axis) const {
    const Ref<Rectangle> content = Content();
    const float margin = static_cast<float>(axis == 0 ? content->Margin().left : content->Margin().top);
    // Scrolling down raises the content, and its anchored y grows upwards. With a margin and a
    // placed corner of 10 each and an anchored y of 50, the offset is 10 - 10 + 50 = 50.
    return margin - content->Placed().corner[axis] - content->AnchoredPosition()[axis] * PositionSign[axis];
}

void ScrollView::SetOffset(int axis, float offset) {
    const Ref<Rectangle> content = Content();
    const float overflow = Overflow(axis);
    const float pivot = axis == 0 ? content->Pivot().x : 1 - content->Pivot().y;
    // Content that fits cannot scroll and is placed by its pivot: an overflow of -100 and a pivot
    // of 0.5 give -50, which leaves 50 pixels before it.
    offset = overflow > 0 ? Clamp(offset, 0.0f, overflow) : overflow * pivot;

    Vector2 position = content->AnchoredPosition();
    position[axis] += (Offset(axis) - offset) * PositionSign[axis];
    content->SetAnchoredPosition(position);
    // Comes after the move because Progress reads the new position. Setting the value without
    // notifying keeps the bar from calling back into this view.
    if (const Ref<Scrollbar>& bar = Bar(axis)) {
        bar->SetSize(ShownShare(axis));
        bar->SetValueWithoutNotify(axis == 0 ? Progress(axis) : 1 - Progress(axis));
    }
}

float ScrollView::Progress(int axis) const {
    constexpr float Slack = 0.001f; // the end must read as the end, whatever the rounding
    const float overflow = Scrolls(axis) ? Overflow(axis) : 0;
    if (overflow <= 0) return 0;
    return Offset(axis) >= overflow - Slack ? 1 : Clamp01(Offset(axis) / overflow);
}

void ScrollView::SetProgress(int axis, float progress) {
    if (Scrolls(axis) && !std::isnan(progress)) SetOffset(axis, progress * Overflow(axis));
}

float ScrollView::ShownShare(int axis) const {
    const float viewport = Content()->Parent()->Size()[axis], overflow = Overflow(axis);
    // A viewport of 100 over content of 10000 would give 0.01, so the least share takes over and
    // the thumb stays large enough to see.
    return overflow > 0 ? std::max(viewport / (viewport + overflow), LeastShownShare) : 1;
}

void ScrollView::ScrollBy(Vector2 distance) {
    for (const int axis : {0, 1}) {
        if (Scrolls(axis) && std::isfinite(distance[axis])) SetOffset(axis, Offset(axis) + distance[axis]);
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Affine toScreen = GetRectangle().GetView().toScreen;
    // Both points are converted to the view's own units, so the content keeps up with the pointer
    // at any scale. Dragging up by 10 pixels at scale 2 scrolls on by 5.
    ScrollBy(toScreen.Unapply(event.position - event.delta) - toScreen.Unapply(event.position));
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const Vector2 notches = event.delta;
    // A view that does not scroll vertically turns the ordinary wheel sideways: a notch of -1 in y
    // moves it 80 to the right.
    ScrollBy(_wheelStep * (_vertical ? Vector2(notches.x, -notches.y) : Vector2(notches.x - notches.y, 0)));
}

void ScrollView::Reveal(Rectangle& rectangle) {
    for (const Ref<ScrollView>& view : rectangle.GetComponentsInParents<ScrollView>()) {
        const Ref<Rectangle> content = view->IsEnabled() ? view->Content() : nullptr;
        // Views that hold the rectangle outside their content are passed over, since scrolling
        // them would not move it.
        if (content && rectangle.GetTransform().IsWithin(content->GetTransform())) view->Show(rectangle.OnScreen());
    }
}

void ScrollView::Show(const Area& onScreen) {
    const Ref<Rectangle> viewport = Content()->Parent();
    if (!viewport) return;
    const Affine toScreen = viewport->GetView().toScreen;
    const Vector2 start = toScreen.Unapply(onScreen.corner),
                  beyond = toScreen.Unapply(onScreen.End()) - viewport->Size();
    // In a viewport 300 high, a rectangle from 350 to 400 has start 350 and beyond 100, so it
    // scrolls by 100. One from -40 to 10 scrolls by -40. One already in view, or covering the
    // whole viewport, has 0 between the two and stays.
    ScrollBy(glm::clamp(Vector2(0), glm::min(start, beyond), glm::max(start, beyond)));
}

void ScrollView::PaintOverChildren(Painter& painter) {
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis) || Bar(axis) || ShownShare(axis) >= 1) continue;
        Area track = painter.Bounds().Grown(-IndicatorInset);
        track.corner[axis] += IndicatorEndGap;
        track.size[axis] -= 2 * IndicatorEndGap;
        // Starts as a small square in the far corner, which puts the vertical indicator at the
        // right and the horizontal one at the bottom. Then it is stretched along its axis: a track
        // of 200 with half shown gives a thumb of 100, starting 50 in at progress 0.5.
        Area thumb = Area::Between(track.End() - IndicatorWidth, track.End());
        thumb.size[axis] = track.size[axis] * ShownShare(axis);
        thumb.corner[axis] = track.corner[axis] + (track.size[axis] - thumb.size[axis]) * Progress(axis);
        painter.Draw(
            DrawItem::Panel{.area = thumb, .radii = CornerRadii::All(IndicatorWidth), .color = _indicatorColor});
    }
}

} // namespace Zelvo::Engine
