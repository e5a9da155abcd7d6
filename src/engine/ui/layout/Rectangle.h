#pragma once

#include "engine/ui/drawing/DrawList.h"
#include "engine/ui/layout/Anchor.h"

namespace Zelvo::Engine {

class Widget;

/// The place and size of an object on a canvas, in layout units.
///
/// It lies inside the nearest rectangle above it, less its margin. Along an axis where it has a size it sits at its
/// anchor; along the other it fills the room. Under a layout group the group decides instead. The transform then moves
/// it (y up), and scales it and turns it about its pivot, without disturbing the layout.
class Rectangle final : public Component {
public:
    static void Describe(Type<Rectangle>& type);

    // These bring the layout up to date first. An inactive rectangle has the size it was given, or else its last.
    Vector2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    /// In pixels from the screen's top left, whether or not it is clipped.
    Area OnScreen();
    /// Its own space begins at its top left corner.
    View GetView();
    /// Also notices changes in the order of objects, which otherwise wait for the frame's layout phase.
    void ForceLayout();

    void SetSize(Vector2 size);
    /// None fills the room.
    void SetWidth(std::optional<float> width) { Change(_width, width); }
    void SetHeight(std::optional<float> height) { Change(_height, height); }
    /// Axis 0 is the width, and 1 the height.
    std::optional<float> GivenSize(int axis) const { return axis == 0 ? _width : _height; }
    /// Makes the size along an axis that of the content, whatever was given.
    void SetFitsContent(int axis, bool fits) { Change(_fitsContent.at(axis), fits); }

    Anchor GetAnchor() const { return _anchor; }
    void SetAnchor(Anchor anchor) { Change(_anchor, anchor); }
    /// Its own point that lies on the anchor, from (0, 0) at the bottom left to (1, 1). By default like the anchor.
    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot) { Change(_pivot, std::optional(pivot)); }
    /// How far it is moved from its place, y up: the x and y of the transform's local position.
    Vector2 AnchoredPosition() const { return Vector2(GetTransform().LocalPosition()); }
    void SetAnchoredPosition(Vector2 position);
    const Padding& Margin() const { return _margin; }
    /// Confines it to a part of its parent, in fractions from the top left.
    void SetRegion(Area region) { Change(_region, region); }
    /// Its share of the room that is left over in a horizontal or vertical layout; 0 for none.
    float Flex() const { return _flex; }
    /// Whether it is left out of its parent's layout group and content size.
    bool IsFloating() const { return _floating; }
    /// Hides whatever it and its children would show outside it.
    void SetClips(bool clips) { Change(_clip, clips); }

    Ref<Rectangle> Parent() const;
    /// The active ones, in order. Objects without a rectangle are looked through.
    const std::vector<Ref<Rectangle>>& Children();

    // For widgets and the Compositor.

    void InvalidateLayout();
    void InvalidateWidgets();
    /// The given size or else that of the content, without the margin.
    float PreferredWidth();
    float PreferredHeight(float width);
    /// Whether the size along an axis is its own, and not stretched to the room.
    bool HasOwnSize(int axis) const { return _fitsContent.at(axis) || GivenSize(axis); }
    /// Where a layout group puts it, in the parent's space.
    void PlaceInGroup(const Area& area);
    /// In the parent's space, as last laid out and before the transform.
    const Area& Placed() const { return _area; }

private:
    friend class Compositor;

    /// What was last seen of the transform.
    struct Whereabouts {
        std::uint32_t poseVersion = 0;
        int siblingIndex = -1;
    };
    struct Measures {
        std::optional<float> width, height;
        float heightIsForWidth = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnValuesEdited() override { InvalidateLayout(); }

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) InvalidateLayout();
    }

    const std::vector<Ref<Widget>>& Widgets();
    void CollectChildren(const Transform& transform);
    void InvalidateChildren();
    void Rejoin();
    void FollowTransform();

    float ContentWidth();
    float ContentHeight(float width);
    void UpdateLayout();
    void PlaceAtAnchor(Vector2 parentSize);
    void Place(const Area& area);
    void ArrangeChildren();

    Affine ToParent() const;
    View ViewUnder(const View& parent);
    View LaidOutView();
    void Paint(const View& parent, DrawList& list);
    Ref<Rectangle> HitTest(const View& parent, Vector2 point);

    Anchor _anchor = Anchor::Center;
    std::optional<float> _width, _height;
    Padding _margin;
    std::optional<Vector2> _pivot;
    float _flex = 0;
    bool _floating = false;
    bool _clip = false;

    Area _region{{0, 0}, {1, 1}};
    std::array<bool, 2> _fitsContent{};
    Area _area;
    Measures _measures;
    Whereabouts _seen;
    Ref<Rectangle> _parent;
    std::optional<std::vector<Ref<Rectangle>>> _children;
    std::optional<std::vector<Ref<Widget>>> _widgets;
    bool _isStale = true;
    bool _isLayingOut = false;
    bool _isPlacedByGroup = false;
    bool _isListed = false;
};

} // namespace Zelvo::Engine
