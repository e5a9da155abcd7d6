/*
 * Measures, places, draws and hit-tests a tree of rectangles. A change marks a rectangle and those
 * above it as stale and drops their measured sizes; the layout itself waits until a size or view
 * is asked for, or a layout is forced. It then starts at the topmost rectangle and runs down: each
 * takes its area, has its children arranged, and tells its widgets. Areas are y down and relative
 * to the parent, while pivots and transforms are y up, so these are flipped on the way. Painting
 * and hit testing walk the finished areas, handing a view from parent to child.
 */
#include "engine/ui/layout/Rectangle.h"

#include "base/ScopeExit.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/drawing/Canvas.h"
#include "engine/ui/drawing/Painter.h"
#include "engine/ui/layout/LayoutGroups.h"

namespace Zelvo::Engine {
namespace {

/// Laying out may change what is laid out, as when a scroll view sizes its bar's handle.
constexpr int MaxLayoutPasses = 4;

// Turns a fraction counted from the bottom into one from the top, or back: (0.5, 0.25) becomes
// (0.5, 0.75).
Vector2 FlipY(Vector2 fraction) { return {fraction.x, 1 - fraction.y}; }

} // namespace

// SetWidth and SetHeight take an optional, so lambdas offer them with a plain number: through
// these operations a size can be given but not taken away.
void Rectangle::Describe(Type<Rectangle>& type) {
    type.Field("anchor", &Rectangle::_anchor)
        .Field("width", &Rectangle::_width)
        .Field("height", &Rectangle::_height)
        .Field("margin", &Rectangle::_margin)
        .Field("pivot", &Rectangle::_pivot)
        .Field("flex", &Rectangle::_flex)
        .Field("floating", &Rectangle::_floating)
        .Field("clip", &Rectangle::_clip)
        .Property("AnchoredPosition", &Rectangle::AnchoredPosition, &Rectangle::SetAnchoredPosition)
        .Operation("SetSize", &Rectangle::SetSize)
        .Operation("SetWidth", [](Rectangle& self, float width) { self.SetWidth(width); })
        .Operation("SetHeight", [](Rectangle& self, float height) { self.SetHeight(height); })
        .Operation("SetAnchor", &Rectangle::SetAnchor)
        .Operation("ForceLayout", &Rectangle::ForceLayout);
}

Vector2 Rectangle::Size() {
    // Nothing is laid out for an inactive rectangle, so a given size wins here even along an axis
    // that fits its content.
    if (!IsActiveAndEnabled()) return {_width.value_or(_area.size.x), _height.value_or(_area.size.y)};
    UpdateLayout();
    return _area.size;
}

Area Rectangle::OnScreen() { return GetView().toScreen.Apply(Area{{}, Size()}); }

View Rectangle::GetView() {
    UpdateLayout();
    return LaidOutView();
}

void Rectangle::ForceLayout() {
    InvalidateLayout();
    Compositor::Current().UpdateLayout();
}

void Rectangle::SetSize(Vector2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

// An anchor's fractions count from the top and a pivot's from the bottom, hence the flip. Without
// a pivot of its own, a rectangle anchored at the right keeps its right edge there.
Vector2 Rectangle::Pivot() const { return _pivot.value_or(FlipY(FractionOf(_anchor))); }

void Rectangle::SetAnchoredPosition(Vector2 position) {
    if (position != AnchoredPosition()) GetTransform().SetLocalPosition({position, GetTransform().LocalPosition().z});
}

// The tree

Ref<Rectangle> Rectangle::Parent() const {
    // The search begins at the transform above, so that a rectangle does not find itself. Disabled
    // ones count: what lies under them stays theirs and does not pass to the next rectangle up.
    const Ref<Transform> above = GetTransform().Parent();
    return above ? above->GetComponentInParents<Rectangle>(Include::Inactive) : nullptr;
}

const std::vector<Ref<Rectangle>>& Rectangle::Children() {
    if (!_children) {
        // The list must exist before collecting, which appends to it. The reference handed out is
        // good until InvalidateChildren drops the list.
        _children.emplace();
        CollectChildren(GetTransform());
    }
    return *_children;
}

// Goes depth first, so the list follows the order of the tree. A disabled rectangle is neither
// listed nor entered, which keeps all beneath it out of layout, drawing and hit tests.
void Rectangle::CollectChildren(const Transform& transform) {
    for (const Transform* child : transform.ChildList().Items()) {
        if (!child->Owner().IsActiveInScene()) continue;
        const Ref<Rectangle> rectangle = child->GetComponent<Rectangle>();
        if (!rectangle) {
            CollectChildren(*child);
        } else if (rectangle->IsActiveAndEnabled()) {
            _children->push_back(rectangle);
        }
    }
}

const std::vector<Ref<Widget>>& Rectangle::Widgets() {
    if (!_widgets) {
        _widgets = GetComponents<Widget>();
        std::erase_if(*_widgets, [](const Ref<Widget>& widget) { return !widget->IsActiveAndEnabled(); });
    }
    return *_widgets;
}

void Rectangle::OnEnable() {
    Compositor::Current().Track(*this);
    Rejoin();
    InvalidateChildren();
}

void Rectangle::OnDisable() {
    Compositor::Current().Track(*this);
    Rejoin();
}

// Both the old and the new parent drop their lists. This is needed even when they are the same,
// since the rectangle may have been switched on or off or changed its place among its siblings.
// Under a new parent the old group's placement no longer counts.
void Rectangle::Rejoin() {
    const Ref<Rectangle> former = std::exchange(_parent, Parent());
    if (former != _parent) _isPlacedByGroup = false;
    if (former) former->InvalidateChildren();
    if (_parent) _parent->InvalidateChildren();
}

void Rectangle::FollowTransform() {
    const Whereabouts now{GetTransform().PoseVersion(), GetTransform().SiblingIndex()};
    const Whereabouts before = std::exchange(_seen, now);
    if (now.poseVersion == before.poseVersion && now.siblingIndex == before.siblingIndex) return;
    // The parent is compared as well, because an object can move to another parent and keep the
    // same index. A mere change of pose needs drawing but no layout, since areas do not include
    // the transform.
    if (now.siblingIndex != before.siblingIndex || Parent() != _parent) Rejoin();
    Compositor::Current().InvalidateDrawing();
}

void Rectangle::InvalidateLayout() {
    // Goes all the way up for two reasons: the size of an ancestor may come from this content, and
    // Place stops at a rectangle that is neither stale nor resized, so a pass would not get down
    // to here.
    for (Rectangle* level = this; level; level = level->Parent().Get()) {
        level->_isStale = true;
        level->_measures = {};
    }
    if (Owner().IsActiveInScene()) Compositor::Current().InvalidateDrawing();
}

void Rectangle::InvalidateWidgets() {
    _widgets.reset();
    InvalidateLayout();
}

void Rectangle::InvalidateChildren() {
    _children.reset();
    InvalidateLayout();
}

// Layout

float Rectangle::PreferredWidth() {
    if (_width && !_fitsContent[0]) return *_width;
    if (!_measures.width) _measures.width = ContentWidth();
    return *_measures.width;
}

// Height can depend on width, as with wrapped text, so the measure is kept together with the width
// it was made for. Asking for another width measures again.
float Rectangle::PreferredHeight(float width) {
    if (_height && !_fitsContent[1]) return *_height;
    if (!_measures.height || _measures.heightIsForWidth != width) {
        _measures.height = ContentHeight(width);
        _measures.heightIsForWidth = width;
    }
    return *_measures.height;
}

// The first widget that knows its width decides, and the children are then not asked. Otherwise
// the widest child with its margin counts: 80 with a margin of 10 and 60 with one of 40 give 100.
float Rectangle::ContentWidth() {
    for (const Ref<Widget>& widget : Widgets()) {
        if (const auto width = widget->MeasureWidth()) return *width;
    }
    float widest = 0;
    for (const Ref<Rectangle>& child : Children()) {
        if (!child->_floating) widest = std::max(widest, child->PreferredWidth() + child->_margin.Total().x);
    }
    return widest;
}

float Rectangle::ContentHeight(float width) {
    for (const Ref<Widget>& widget : Widgets()) {
        if (const auto height = widget->MeasureHeight(width)) return *height;
    }
    float tallest = 0;
    for (const Ref<Rectangle>& child : Children()) {
        if (child->_floating) continue;
        const Vector2 margin = child->_margin.Total();
        // The same width that PlaceAtAnchor would give a child in the full region: its own, or the
        // room less its margin. In a width of 200 with 20 of margin, a stretched child is measured
        // at 180.
        const float childWidth = child->HasOwnSize(0) ? child->PreferredWidth() : std::max(width - margin.x, 0.0f);
        tallest = std::max(tallest, child->PreferredHeight(childWidth) + margin.y);
    }
    return tallest;
}

void Rectangle::UpdateLayout() {
    // Layout begins at the topmost rectangle, as the area of each depends on those above it.
    if (const Ref<Rectangle> parent = Parent()) return parent->UpdateLayout();
    // A widget that asks for a size during layout comes back here and returns at once, with the
    // areas as they are so far. The guard is cleared by the outer call alone.
    if (!IsActiveAndEnabled() || std::exchange(_isLayingOut, true)) return;
    const ScopeExit done([this] { _isLayingOut = false; });

    const Ref<Canvas> canvas = GetComponent<Canvas>();
    // The first pass runs even if nothing is stale, since the canvas or screen may have changed
    // its size; Place then ends it early if not. What is still stale after the last pass waits for
    // the next call.
    for (int pass = 0; pass == 0 || (_isStale && pass < MaxLayoutPasses); ++pass) {
        canvas ? Place({{}, canvas->LayoutSize()}) : PlaceAtAnchor(Screen::Size());
    }
}

void Rectangle::PlaceAtAnchor(Vector2 parentSize) {
    Area area = _margin.Inside({_region.corner * parentSize, _region.size * parentSize});
    const Vector2 anchor = FractionOf(_anchor), pivot = FlipY(Pivot());
    // Width comes first, because the height is measured for the width just settled.
    for (const int axis : {0, 1}) {
        if (!HasOwnSize(axis)) continue;
        const float size = axis == 0 ? PreferredWidth() : PreferredHeight(area.size.x);
        // Puts the pivot on the anchor. In a room 400 wide, a width of 100 moves by 0.5 * 400 -
        // 0.5 * 100 = 150 when centered, and by 400 - 100 = 300 at the right.
        area.corner[axis] += anchor[axis] * area.size[axis] - pivot[axis] * size;
        area.size[axis] = size;
    }
    Place(area);
}

void Rectangle::PlaceInGroup(const Area& area) {
    // Tells ArrangeChildren not to put this one back at its anchor after the group has run.
    _isPlacedByGroup = true;
    Place(area);
}

void Rectangle::Place(const Area& area) {
    const bool isResized = std::exchange(_area, area).size != _area.size;
    // A mere move ends here, as the children's areas are relative to this one. The mark is cleared
    // before the work below, so that a change made during it sets the mark again and brings
    // another pass.
    if (!std::exchange(_isStale, false) && !isResized) return;
    ArrangeChildren();
    // Goes through a copy, since a widget may change the list while it is told. Each is tested
    // before use, as it may be gone by its turn.
    for (const Ref<Widget>& widget : std::vector(Widgets())) {
        if (widget) widget->OnLaidOut();
    }
}

// The group goes first and marks those it places; the loop then sees to the rest. Children it left
// out, such as floating ones, go to their anchors.
void Rectangle::ArrangeChildren() {
    const Ref<LayoutGroup> group = GetComponent<LayoutGroup>();
    const bool isArranged = group && group->IsEnabled();
    if (isArranged) group->Arrange();
    for (const Ref<Rectangle>& child : std::vector(Children())) {
        if (!child) continue;
        if (!group || child->_floating || !child->_isPlacedByGroup) {
            child->PlaceAtAnchor(_area.size);
        } else if (!isArranged) {
            // Placing them again where they are still lets stale ones lay out what is inside them.
            // The copy keeps Place from reading its argument out of the field it overwrites.
            child->Place(Area(child->_area)); // a group that is switched off leaves its children where they are
        }
    }
}

// Drawing and hit testing

Affine Rectangle::ToParent() const {
    const Transform& transform = GetTransform();
    // Turns and scales a direction in the transform's y-up space, then drops the depth and flips y
    // for the layout.
    const auto flat = [&](Vector3 direction) {
        const Vector3 turned = transform.LocalRotation() * (transform.LocalScale() * direction);
        return Vector2(turned.x, -turned.y);
    };
    const Vector2 pivot = FlipY(Pivot()) * _area.size;
    Affine mapping{flat({1, 0, 0}), flat({0, -1, 0})};
    // Chosen so that the pivot stays put under turning and scaling. With a size of 100 by 50, a
    // centered pivot and a scale of 2, the origin is the corner + (50, 25) - (100, 50), so the
    // rectangle grows evenly on all sides.
    mapping.origin = _area.corner + pivot + AnchoredPosition() * Vector2(1, -1) - mapping.Apply(pivot);
    return mapping;
}

View Rectangle::ViewUnder(const View& parent) {
    View view = parent;
    // A canvas sets the mapping to the screen just at the top of the tree; a nested one is placed
    // like any other rectangle.
    const Ref<Canvas> canvas = _parent ? nullptr : GetComponent<Canvas>();
    view.toScreen = canvas ? canvas->ToScreen() : parent.toScreen * ToParent();
    // Intersecting means a child can narrow the clip it inherits but not widen it. This needs the
    // mapping from the line above.
    if (_clip) view.clip = view.clip.Intersection(view.toScreen.Apply(Area{{}, _area.size}));
    if (const Ref<Canvas> own = GetComponent<Canvas>(); own && !own->IsEnabled()) view.alpha = 0;
    for (const Ref<Widget>& widget : Widgets()) widget->Affect(view);
    return view;
}

View Rectangle::LaidOutView() {
    const Ref<Rectangle> parent = Parent();
    return ViewUnder(parent ? parent->LaidOutView() : View{.clip = Compositor::Whole()});
}

void Rectangle::Paint(const View& parent, DrawList& list) {
    const View view = ViewUnder(parent);
    if (view.alpha <= 0 || view.clip.IsEmpty()) return;

    Painter painter(view, _area.size, list);
    // Children cover this rectangle's widgets and later children cover earlier ones; HitTest goes
    // the opposite way so that what is seen on top is hit first.
    for (const Ref<Widget>& widget : Widgets()) widget->Paint(painter);
    for (const Ref<Rectangle>& child : Children()) child->Paint(view, list);
    for (const Ref<Widget>& widget : Widgets()) widget->PaintOverChildren(painter);
}

Ref<Rectangle> Rectangle::HitTest(const View& parent, Vector2 point) {
    const View view = ViewUnder(parent);
    if (view.alpha <= 0 || !view.takesPointer || !view.clip.Contains(point)) return {};

    const std::vector<Ref<Rectangle>>& children = Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Ref<Rectangle> hit = (*child)->HitTest(view, point)) return hit;
    }
    // Tested after the children, and not before, so that a child reaching outside this area can
    // still be hit. Taking the point into local space makes the test right for turned rectangles
    // too.
    const bool isInside = Area{{}, _area.size}.Contains(view.toScreen.Unapply(point));
    const auto catches = [](const Ref<Widget>& widget) { return widget->CatchesPointer(); };
    return isInside && std::ranges::any_of(Widgets(), catches) ? this : nullptr;
}

} // namespace Zelvo::Engine
