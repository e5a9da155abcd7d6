#pragma once

#include "engine/ui/layout/LayoutGroups.h"

namespace Zelvo::Interfaces {

/// Lays some rectangles out afresh over two frames, with their layout groups switched off meanwhile.
class RebuildLayoutHelper : public Component {
public:
    static void Describe(Type<RebuildLayoutHelper>& type);

    /// Does nothing while its object is inactive.
    void RebuildLayout();

    SceneEvent<> OnRebuildLayoutFinished;

protected:
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Rebuild();

    std::vector<Ref<Rectangle>> targetRects;
    std::vector<Ref<LayoutGroup>> targetLayoutGroups;
};

/// Sizes the cells of a grid with one column or one row so that `desiredElements` of them fill the grid's parent.
class GridLayoutCellSizeSetter : public Component {
public:
    static void Describe(Type<GridLayoutCellSizeSetter>& type);

    void SetSize();

protected:
    void OnEnable() override { StartRoutine(SetSizeOnceLaidOut()); }

private:
    Routine SetSizeOnceLaidOut();

    Ref<GridLayout> _grid; ///< Its own when none.
    int desiredElements = 1;
};

} // namespace Zelvo::Interfaces
