/*
 * Measures and places the children of a rectangle, in a line or in a grid. The measuring methods
 * give the size that the content asks for, padding included, while Arrange takes the padding off
 * the placed size and hands the rest to ArrangeIn. In a line, MeasureHeight and ArrangeIn both go
 * through Measure, which settles widths before heights. In a grid, measuring and placing share
 * Columns and Extent, so they agree on the rows for the same width.
 */
#include "engine/ui/layout/LayoutGroups.h"

namespace Zelvo::Engine {
namespace {

// Rounds up: 7 by 3 gives 6 / 3 + 1 = 3, and 6 by 3 gives 2. Zero is apart because the formula
// would give 1.
int DivideUp(int count, int by) { return count == 0 ? 0 : (count - 1) / by + 1; }

} // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Base<Widget>()
        .Field("padding", &LayoutGroup::_padding)
        .Field("align", &LayoutGroup::_align)
        .Operation("SetAlignment", &LayoutGroup::SetAlignment);
}

const std::shared_ptr<Padding>& LayoutGroup::GetPadding() {
    if (!_padding) _padding = std::make_shared<Padding>();
    return _padding;
}

void LayoutGroup::SetPadding(std::shared_ptr<Padding> padding) {
    // Null is allowed, as GetPadding then makes a padding of zeros.
    _padding = std::move(padding);
    GetRectangle().InvalidateLayout();
}

std::vector<Ref<Rectangle>> LayoutGroup::Items() const {
    std::vector<Ref<Rectangle>> items = GetRectangle().Children();
    std::erase_if(items, [](const Ref<Rectangle>& item) { return item->IsFloating(); });
    return items;
}

// Only the size is taken, so children are placed relative to the rectangle's own top left corner.
void LayoutGroup::Arrange() { ArrangeIn(GetPadding()->Inside({{}, GetRectangle().Placed().size})); }

void LinearLayout::Describe(Type<LinearLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayout::_spacing)
        .Field("stretch", &LinearLayout::_stretch)
        .Operation("SetSpacing", &LinearLayout::SetSpacing);
}

std::optional<float> LinearLayout::MeasureWidth() { return Extent(AtPreferredWidths(), 0) + GetPadding()->Total().x; }

std::optional<float> LinearLayout::MeasureHeight(float width) {
    const Vector2 padding = GetPadding()->Total();
    return Extent(Measure(width - padding.x, std::nullopt), 1) + padding.y;
}

void LinearLayout::ArrangeIn(const Area& room) {
    const std::vector<Cell> cells = Measure(room.size.x, room.size.y);
    const Vector2 alignment = FractionOf(Alignment());
    // Room left over goes before the first child by the alignment: 100 spare, centered, starts 50
    // in. Children that overflow start at the edge.
    float along = room.corner[_axis] + std::max(room.size[_axis] - Extent(cells, _axis), 0.0f) * alignment[_axis];
    for (const auto& [item, size] : cells) {
        // Aligns each child by itself across the line; the position along it is replaced just
        // below.
        Area cell{room.corner + (room.size - size) * alignment, size};
        cell.corner[_axis] = along;
        item->PlaceInGroup(item->Margin().Inside(cell));
        along += size[_axis] + _spacing;
    }
}

std::vector<LinearLayout::Cell> LinearLayout::AtPreferredWidths() const {
    std::vector<Cell> cells;
    for (const Ref<Rectangle>& item : Items()) {
        cells.push_back({item, {item->PreferredWidth() + item->Margin().Total().x, 0}});
    }
    return cells;
}

std::vector<LinearLayout::Cell> LinearLayout::Measure(float width, std::optional<float> height) const {
    std::vector<Cell> cells = AtPreferredWidths();
    // Must precede the loop, since a child's height is asked for at its final width.
    Fit(cells, 0, width);
    for (auto& [item, size] : cells) {
        const Vector2 margin = item->Margin().Total();
        size.y = item->PreferredHeight(std::max(size.x - margin.x, 0.0f)) + margin.y;
    }
    if (height) Fit(cells, 1, *height);
    return cells;
}

void LinearLayout::Fit(std::vector<Cell>& cells, int axis, float room) const {
    if (axis == _axis) return Share(cells, room);
    for (auto& [item, size] : cells) {
        // A child's own size stands even if it exceeds the room. Without stretching, the others
        // may shrink to the room but never grow.
        if (!item->HasOwnSize(axis)) size[axis] = _stretch ? room : std::min(size[axis], room);
    }
}

void LinearLayout::Share(std::vector<Cell>& cells, float room) const {
    float totalFlex = 0, yielding = 0;
    for (auto& [item, size] : cells) {
        if (item->Flex() > 0) {
            totalFlex += item->Flex();
            // The preferred size is dropped here, so a flexible child's content does not count,
            // only its given size and margin.
            size[_axis] = item->GivenSize(_axis).value_or(0) + item->Margin().Total()[_axis];
        } else if (_axis == 0 && !item->HasOwnSize(0)) {
            yielding += size.x;
        }
    }

    // Taken after the loop above, which has changed the sizes of the flexible children.
    const float spare = room - Extent(cells, _axis);
    for (auto& [item, size] : cells) {
        if (item->Flex() > 0) {
            // With 200 spare and flexes of 1 and 3, the children gain 50 and 150. When room is
            // short they keep their base size.
            size[_axis] += std::max(spare, 0.0f) * item->Flex() / totalFlex;
        } else if (spare < 0 && yielding > 0 && !item->HasOwnSize(0)) {
            // Children give way in proportion: with 30 too little and widths of 80 and 40, the
            // factor is 1 - 30 / 120 = 0.75, leaving 60 and 30.
            size.x *= std::max(1 + spare / yielding, 0.0f);
        }
    }
}

float LinearLayout::Extent(const std::vector<Cell>& cells, int axis) const {
    float extent = 0;
    for (const Cell& cell : cells) {
        extent = axis == _axis ? extent + cell.size[axis] + _spacing : std::max(extent, cell.size[axis]);
    }
    // The loop adds a spacing after each child, one more than there are gaps.
    return axis == _axis && !cells.empty() ? extent - _spacing : extent;
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::_cellSize)
        .Field("spacing", &GridLayout::_spacing)
        .Field("constraint", &GridLayout::_constraint)
        .Field("constraintCount", &GridLayout::_constraintCount)
        .Operation("SetCellSize", &GridLayout::SetCellSize)
        .Operation("SetSpacing", &GridLayout::SetSpacing)
        .Operation("SetConstraintCount", &GridLayout::SetConstraintCount);
}

std::optional<float> GridLayout::MeasureWidth() {
    return Extent(static_cast<int>(Items().size()), Infinity).x + GetPadding()->Total().x;
}

std::optional<float> GridLayout::MeasureHeight(float width) {
    const Vector2 padding = GetPadding()->Total();
    return Extent(static_cast<int>(Items().size()), width - padding.x).y + padding.y;
}

void GridLayout::ArrangeIn(const Area& room) {
    const std::vector<Ref<Rectangle>> items = Items();
    const auto count = static_cast<int>(items.size());
    const int columns = Columns(count, room.size.x);
    // The cells are aligned as one block, so a last row that is not full still begins at the left.
    const Vector2 spare = glm::max(room.size - Extent(count, room.size.x), 0.0f);
    const Vector2 start = room.corner + spare * FractionOf(Alignment());
    for (int i = 0; i < count; ++i) {
        const Area cell{start + Vector2(i % columns, i / columns) * (_cellSize + _spacing), _cellSize};
        items[i]->PlaceInGroup(items[i]->Margin().Inside(cell));
    }
}

int GridLayout::Columns(int items, float width) const {
    if (_constraint == GridConstraint::FixedColumnCount) return ConstraintCount();
    if (_constraint == GridConstraint::FixedRowCount) return std::max(DivideUp(items, ConstraintCount()), 1);
    constexpr float Slack = 0.01f; // cells that fit exactly must not wrap for a rounding error
    // One spacing is added because n cells have n - 1 gaps: a width of 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3 columns. A narrower room than one cell still gets one column.
    return std::max(FloorToInt((width + _spacing.x + Slack) / (_cellSize.x + _spacing.x)), 1);
}

Vector2 GridLayout::Extent(int items, float width) const {
    // No cells would otherwise measure minus one spacing.
    if (items == 0) return {};
    const int columns = Columns(items, width);
    // Fewer items than columns count only themselves: 2 items in 5 fixed columns are two cells
    // wide.
    return Vector2(std::min(columns, items), DivideUp(items, columns)) * (_cellSize + _spacing) - _spacing;
}

void ContentFitter::Describe(Type<ContentFitter>& type) {
    type.Base<Widget>().Field("horizontal", &ContentFitter::_horizontal).Field("vertical", &ContentFitter::_vertical);
}

void ContentFitter::Apply(bool isOn) {
    // Both flags are written in either case, so disabling clears them whatever the fields say.
    GetRectangle().SetFitsContent(0, isOn && _horizontal);
    GetRectangle().SetFitsContent(1, isOn && _vertical);
}

} // namespace Zelvo::Engine
