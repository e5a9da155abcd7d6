#pragma once

#include "engine/ui/layout/LayoutGroups.h"

namespace Zelvo::Interfaces {

/// Spreads the free room of a layout group evenly between items of one size. What would make the spacing exceed its
/// maximum goes to the padding on both sides. It acts whenever the container's size or its number of children changes.
class JustifyLayout : public Component {
public:
    static void Describe(Type<JustifyLayout>& type);

    float ItemWidth() const { return _itemRect->Width(); }
    float ItemHeight() const { return _itemRect->Height(); }
    /// Less the group's padding as it is now.
    float ContainerWidth() const { return Room().x; }
    float ContainerHeight() const { return Room().y; }
    void ResetPaddings();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnValuesEdited() override;

private:
    Vector2 Room() const { return _containerRect->Size() - _layoutGroup->GetPadding()->Total(); }
    int ChildCount() const { return GetTransform().ChildCount(); }
    void Justify();
    /// False when there is nothing to go by: no item, none with a size, or no room.
    bool LoadMeasures();
    void LoadHorizontalItems();
    void LoadVerticalItems();
    int GetMaximumHorizontalItems() const;
    float GetHorizontalSpacing() const;
    float GetVerticalSpacing() const;
    void UpdateSpacing();

    float _minWidthSpacing = 0, _minHeightSpacing = 0, _maxWidthSpacing = 0, _maxHeightSpacing = 0;
    Padding _originalPadding;
    /// When false, a row or a column is planned for no more items than there are.
    bool _optimizeWidthSpacing = false, _optimizeHeightSpacing = false;
    Ref<LayoutGroup> _layoutGroup;
    Ref<Rectangle> _containerRect, _itemRect;

    int _horizontalItems = 0, _verticalItems = 0, _lastTotalItems = 0;
    Vector2 _lastContainerDimensions;
    /// The very record that the group uses, once it has been handed over.
    std::shared_ptr<Padding> _currentPadding = std::make_shared<Padding>();
    int _extraPaddingHorizontal = 0, _extraPaddingVertical = 0;
};

} // namespace Zelvo::Interfaces
