#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Iterator {

/// Steps through some items, wrapping around at both ends, and says which is selected. Without items it does nothing.
class IteratorBase : public Component {
public:
    using ItemChanged = Event<int>;

    static void Describe(Type<IteratorBase>& type);

    /// Finds the items and the actions. This and Init run at the start.
    virtual void SetUp() = 0;
    /// Unselects everything, and selects the initial item if it is to.
    void Init();
    void Reset() { Init(); }
    void Select(int item);
    void SelectIndex(int item) { Select(item); }
    void Next() { Select(index + 1); }
    void Previous() { Select(index - 1); }

    virtual int GetIterationCount() const = 0;
    int GetCurrentItem() const { return index; }

    // At each selection, in this order; of the last four, only the one that fits.
    SceneEvent<> onPageChangeEvent;
    ItemChanged onPageChange;
    SceneEvent<> onFirstItemReachedEvent, onIntermediateItemReachedEvent, onLastItemReachedEvent,
        onUniqueItemReachedEvent;

protected:
    void OnStart() override;
    virtual void UnselectAll() = 0;
    virtual void Announce(int item, bool isSelected) = 0;

private:
    SceneEvent<>& PositionEvent();

    int initialItem = 0;
    bool initialiceInitialItem = true; ///< When false, the first Next selects item 0.
    int lastIndex = -1, index = 0;
};

} // namespace Zelvo::Utils::Iterator
