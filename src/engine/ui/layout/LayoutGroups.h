#pragma once

#include "engine/ui/Widget.h"

namespace Zelvo::Engine {

/// Places the children of its rectangle, floating ones aside.
class LayoutGroup : public Widget {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// Never null. The record is shared with whoever set it; a change to it shows with the next layout.
    const std::shared_ptr<Padding>& GetPadding();
    void SetPadding(std::shared_ptr<Padding> padding);
    /// Where the children gather when they leave room.
    Anchor Alignment() const { return _align; }
    void SetAlignment(Anchor alignment) { ChangeLayout(_align, alignment); }

protected:
    /// `room` is the rectangle less the padding.
    virtual void ArrangeIn(const Area& room) = 0;

    std::vector<Ref<Rectangle>> Items() const;

private:
    friend class Rectangle;

    void Arrange();

    std::shared_ptr<Padding> _padding;
    Anchor _align = Anchor::TopLeft;
};

/// Children one after another. Each has its given size or that of its content; those with a flex share what is left.
/// Across the line, a child without a size of its own is stretched unless `stretch` is off.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Type<LinearLayout>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { ChangeLayout(_spacing, spacing); }

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

    std::optional<float> MeasureWidth() override;
    std::optional<float> MeasureHeight(float width) override;
    void ArrangeIn(const Area& room) override;

private:
    /// A child and its size, margin included.
    struct Cell {
        Ref<Rectangle> item;
        Vector2 size;
    };

    std::vector<Cell> AtPreferredWidths() const;
    /// Without a height to go by, each child has its preferred one.
    std::vector<Cell> Measure(float width, std::optional<float> height) const;
    void Fit(std::vector<Cell>& cells, int axis, float room) const;
    void Share(std::vector<Cell>& cells, float room) const;
    float Extent(const std::vector<Cell>& cells, int axis) const;

    const int _axis;
    float _spacing = 0;
    bool _stretch = true;
};

/// From left to right. Where the room is short, children without a width of their own give way.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Equal cells, row by row: as many to a row as fit, or a fixed count of columns or of rows.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { ChangeLayout(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { ChangeLayout(_spacing, spacing); }
    GridConstraint Constraint() const { return _constraint; }
    /// At least 1.
    int ConstraintCount() const { return std::max(_constraintCount, 1); }
    void SetConstraintCount(int count) { ChangeLayout(_constraintCount, count); }

private:
    std::optional<float> MeasureWidth() override;
    std::optional<float> MeasureHeight(float width) override;
    void ArrangeIn(const Area& room) override;

    int Columns(int items, float width) const;
    Vector2 Extent(int items, float width) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 1;
};

/// Sizes its rectangle to the content: a text, a layout group or the children.
class ContentFitter final : public Widget {
public:
    static void Describe(Type<ContentFitter>& type);

private:
    void OnEnable() override { Apply(true); }
    void OnDisable() override { Apply(false); }
    void Apply(bool isOn);

    bool _horizontal = false;
    bool _vertical = true;
};

} // namespace Zelvo::Engine
