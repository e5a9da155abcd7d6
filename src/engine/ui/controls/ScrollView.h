#pragma once

#include "engine/ui/controls/Slider.h"

namespace Zelvo::Engine {

/// Shows a part of a larger rectangle, which the wheel and dragging move. The content's parent is the viewport, and
/// clips it. Along an axis that scrolls, content without a size of its own is as large as what it holds; content that
/// fits is placed by its pivot. An axis without a scroll bar gets a thin indicator.
class ScrollView final : public Widget, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// Scrolls each view above the rectangle as little as shows it.
    static void Reveal(Rectangle& rectangle);

    /// The one that was given, or else the first child.
    Ref<Rectangle> Content() const;
    /// 1 at the top and 0 at the bottom; 1 for content that fits.
    float VerticalNormalizedPosition() { return 1 - Progress(1); }
    void SetVerticalNormalizedPosition(float position) { SetProgress(1, 1 - position); }
    /// 0 at the left.
    float HorizontalNormalizedPosition() { return Progress(0); }
    void SetHorizontalNormalizedPosition(float position) { SetProgress(0, position); }

    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLaidOut() override;
    bool CatchesPointer() const override { return true; }
    void PaintOverChildren(Painter& painter) override;

    bool Scrolls(int axis) const { return Content() && Content()->Parent() && (axis == 0 ? _horizontal : _vertical); }
    const Ref<Scrollbar>& Bar(int axis) const { return axis == 0 ? _horizontalScrollbar : _verticalScrollbar; }
    void Adopt(Rectangle& content) const;
    /// By how much the content is larger than the viewport.
    float Overflow(int axis) const;
    /// How much of the content lies before the viewport's left or top edge.
    float Offset(int axis) const;
    void SetOffset(int axis, float offset);
    float Progress(int axis) const;
    void SetProgress(int axis, float progress);
    float ShownShare(int axis) const;
    void ScrollBy(Vector2 distance);
    void Show(const Area& onScreen);

    Ref<Rectangle> _content;
    bool _horizontal = false, _vertical = true;
    Ref<Scrollbar> _horizontalScrollbar, _verticalScrollbar;
    float _wheelStep = 80;
    Color _indicatorColor = Color::Gray.WithAlpha(0.6f);
};

} // namespace Zelvo::Engine
