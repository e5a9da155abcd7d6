/*
 * Holds two layout helpers that work independently. One switches layout groups off, forces the
 * layout of chosen rectangles and switches the groups on again, with a frame's end between the
 * steps. The other divides the length of a grid's parent among a number of cells, and on being
 * enabled waits for a frame's end first.
 */
#include "ui/layout/LayoutHelpers.h"

namespace Zelvo::Interfaces {

void RebuildLayoutHelper::Describe(Type<RebuildLayoutHelper>& type) {
    type.Field("targetRects", &RebuildLayoutHelper::targetRects)
        .Field("targetLayoutGroups", &RebuildLayoutHelper::targetLayoutGroups)
        .Field("OnRebuildLayoutFinished", &RebuildLayoutHelper::OnRebuildLayoutFinished)
        .Operation("RebuildLayout", &RebuildLayoutHelper::RebuildLayout);
}

void RebuildLayoutHelper::RebuildLayout() {
    if (Owner().IsActiveInScene()) StartRoutine(Rebuild());
}

Routine RebuildLayoutHelper::Rebuild() {
    for (const Ref<LayoutGroup>& group : targetLayoutGroups) group->SetEnabled(false);
    co_await EndOfFrame();
    for (const Ref<Rectangle>& rectangle : targetRects) rectangle->ForceLayout();
    co_await EndOfFrame();
    for (const Ref<LayoutGroup>& group : targetLayoutGroups) group->SetEnabled(true);
    // Raised last, so that listeners find the groups enabled again.
    OnRebuildLayoutFinished.Invoke();
}

void GridLayoutCellSizeSetter::Describe(Type<GridLayoutCellSizeSetter>& type) {
    type.Field("_grid", &GridLayoutCellSizeSetter::_grid)
        .Field("desiredElements", &GridLayoutCellSizeSetter::desiredElements)
        .Operation("SetSize", &GridLayoutCellSizeSetter::SetSize);
}

void GridLayoutCellSizeSetter::SetSize() {
    if (!_grid) _grid = GetComponent<GridLayout>();
    if (desiredElements == 0 || _grid->Constraint() == GridConstraint::Flexible) return;
    // With a fixed column count the height is divided (axis 1), with a fixed row count the width
    // (axis 0).
    const int axis = _grid->Constraint() == GridConstraint::FixedColumnCount ? 1 : 0;
    const auto count = static_cast<float>(desiredElements);
    Vector2 size = _grid->GetRectangle().Parent()->Size();
    // Four elements in 100 with a spacing of 10 have three gaps: (100 - 30) / 4 = 17.5 each. The
    // other axis keeps the parent's full size.
    size[axis] = (size[axis] - _grid->Spacing()[axis] * (count - 1)) / count;
    _grid->SetCellSize(size);
}

Routine GridLayoutCellSizeSetter::SetSizeOnceLaidOut() {
    co_await EndOfFrame();
    SetSize();
}

} // namespace Zelvo::Interfaces
