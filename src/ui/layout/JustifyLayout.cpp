/*
 * Works out how many items fit in a container, and spreads them through the spacing and padding of
 * its layout group. OnFrame compares the room and the child count with those last noted, and on a
 * change Justify measures first and then updates the group. The group shares the padding record
 * once it has been handed over, and the room is the container less that padding, so the order of
 * the steps matters: a change to the padding alters later measurements.
 */
#include "ui/layout/JustifyLayout.h"

namespace Zelvo::Interfaces {
namespace {

/// More than any screen holds; keeps the arithmetic in range for items without a size.
constexpr int MostItems = 1'000'000;

int ItemsThatFit(float room, float item, float minSpacing) {
    // Solves n * item + (n - 1) * minSpacing <= room for n. Room 100, items of 30 and spacing 5
    // give 70 / 35 = 2, plus 1 is 3 items, which take 90 and two gaps of 5.
    return Clamp(TruncateToInt((room - item) / (item + minSpacing)), -MostItems, MostItems) + 1;
}

float Spacing(float room, float item, int count, float minSpacing) {
    // Fewer than two items have no gap to divide by.
    return count < 2 ? minSpacing : (room - item * static_cast<float>(count)) / static_cast<float>(count - 1);
}

int SurplusPerSide(float spacing, float maxSpacing, int count) {
    const auto gaps = static_cast<float>(count - 1);
    // Two items of 30 in a room of 100 have a gap of 40; with a maximum of 20, the surplus of 20
    // puts 10 on each side. The room is then 80 and the gap exactly 20.
    return spacing > maxSpacing ? TruncateToInt(spacing * gaps - maxSpacing * gaps) / 2 : 0;
}

} // namespace

void JustifyLayout::Describe(Type<JustifyLayout>& type) {
    type.Field("_minWidthSpacing", &JustifyLayout::_minWidthSpacing)
        .Field("_minHeightSpacing", &JustifyLayout::_minHeightSpacing)
        .Field("_maxWidthSpacing", &JustifyLayout::_maxWidthSpacing)
        .Field("_maxHeightSpacing", &JustifyLayout::_maxHeightSpacing)
        .Field("_originalPadding", &JustifyLayout::_originalPadding)
        .Field("_optimizeWidthSpacing", &JustifyLayout::_optimizeWidthSpacing)
        .Field("_optimizeHeightSpacing", &JustifyLayout::_optimizeHeightSpacing)
        .Field("_layoutGroup", &JustifyLayout::_layoutGroup)
        .Field("_containerRect", &JustifyLayout::_containerRect)
        .Operation("ResetPaddings", &JustifyLayout::ResetPaddings);
}

void JustifyLayout::ResetPaddings() {
    _extraPaddingHorizontal = _extraPaddingVertical = 0;
    *_currentPadding = _originalPadding;
}

void JustifyLayout::OnStart() {
    if (!_layoutGroup) _layoutGroup = GetComponent<LayoutGroup>();
    if (!_containerRect) _containerRect = GetComponent<Rectangle>();
    _lastTotalItems = ChildCount();
    _lastContainerDimensions = Room();
}

void JustifyLayout::OnFrame() {
    if (ChildCount() == 0 || (Room() == _lastContainerDimensions && ChildCount() == _lastTotalItems)) return;
    Justify();
    _lastTotalItems = ChildCount();
    // Measured again because Justify may have changed the padding and with it the room; the value
    // from before would look like another change in the next frame.
    _lastContainerDimensions = Room();
}

void JustifyLayout::OnValuesEdited() {
    if (ChildCount() > 0 && _containerRect && _layoutGroup) Justify();
}

void JustifyLayout::Justify() {
    if (LoadMeasures()) UpdateSpacing();
}

bool JustifyLayout::LoadMeasures() {
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (child->Owner().IsActiveSelf()) _itemRect = child->GetComponent<Rectangle>();
    }
    if (!_itemRect) {
        Log::Error("[" + Name() + ".JustifyLayout] Not active children found.");
        return false;
    }
    // These sums are the divisors in ItemsThatFit.
    if (ItemWidth() + _minWidthSpacing == 0 || ItemHeight() + _minHeightSpacing == 0) return false;
    // The extra padding of the last pass must go before measuring, or it would narrow the room for
    // this one.
    ResetPaddings();
    LoadHorizontalItems();
    // LoadVerticalItems divides by this count.
    if (_horizontalItems <= 0) return false;
    LoadVerticalItems();
    // Added only after both counts are known, as padding takes room away.
    _currentPadding->left += _extraPaddingHorizontal;
    _currentPadding->right += _extraPaddingHorizontal;
    _currentPadding->top += _extraPaddingVertical;
    _currentPadding->bottom += _extraPaddingVertical;
    return true;
}

void JustifyLayout::LoadHorizontalItems() {
    _horizontalItems = GetMaximumHorizontalItems();
    if (!_optimizeWidthSpacing) _horizontalItems = std::min(_horizontalItems, ChildCount());
    const float spacing = GetHorizontalSpacing();
    if (spacing < _minWidthSpacing) --_horizontalItems;
    _extraPaddingHorizontal = SurplusPerSide(spacing, _maxWidthSpacing, _horizontalItems);
}

void JustifyLayout::LoadVerticalItems() {
    _verticalItems = ItemsThatFit(ContainerHeight(), ItemHeight(), _minHeightSpacing);
    if (!_optimizeHeightSpacing) {
        // Rounds up, so that a part row counts: 7 children in rows of 3 need (7 + 2) / 3 = 3 rows.
        _verticalItems = std::min(_verticalItems, (ChildCount() + _horizontalItems - 1) / _horizontalItems);
    }
    if (GetVerticalSpacing() < _minHeightSpacing) --_verticalItems;
    _extraPaddingVertical = SurplusPerSide(GetVerticalSpacing(), _maxHeightSpacing, _verticalItems);
}

int JustifyLayout::GetMaximumHorizontalItems() const {
    return ItemsThatFit(ContainerWidth(), ItemWidth(), _minWidthSpacing);
}

float JustifyLayout::GetHorizontalSpacing() const {
    return Spacing(ContainerWidth(), ItemWidth(), _horizontalItems, _minWidthSpacing);
}
float JustifyLayout::GetVerticalSpacing() const {
    return Spacing(ContainerHeight(), ItemHeight(), _verticalItems, _minHeightSpacing);
}

void JustifyLayout::UpdateSpacing() {
    _layoutGroup->SetPadding(_currentPadding);
    _layoutGroup->GetRectangle().InvalidateLayout();
    // Computed after the padding is handed over, so that the gaps fill only the room left between
    // the enlarged sides.
    const Vector2 spacing(GetHorizontalSpacing(), GetVerticalSpacing());
    if (const auto row = _layoutGroup.As<HorizontalLayout>()) row->SetSpacing(spacing.x);
    if (const auto column = _layoutGroup.As<VerticalLayout>()) column->SetSpacing(spacing.y);
    if (const auto grid = _layoutGroup.As<GridLayout>()) grid->SetSpacing(spacing);
}

} // namespace Zelvo::Interfaces
