#include "ui/paging/IteratorBase.h"

namespace Zelvo::Utils::Iterator {

void IteratorBase::Describe(Type<IteratorBase>& type) {
    type.Field("initialItem", &IteratorBase::initialItem)
        .Field("initialiceInitialItem", &IteratorBase::initialiceInitialItem)
        .Field("onPageChangeEvent", &IteratorBase::onPageChangeEvent)
        .Field("onFirstItemReachedEvent", &IteratorBase::onFirstItemReachedEvent)
        .Field("onIntermediateItemReachedEvent", &IteratorBase::onIntermediateItemReachedEvent)
        .Field("onLastItemReachedEvent", &IteratorBase::onLastItemReachedEvent)
        .Field("onUniqueItemReachedEvent", &IteratorBase::onUniqueItemReachedEvent)
        .Operation("SetUp", &IteratorBase::SetUp)
        .Operation("Init", &IteratorBase::Init)
        .Operation("Reset", &IteratorBase::Reset)
        .Operation("Select", &IteratorBase::Select)
        .Operation("SelectIndex", &IteratorBase::SelectIndex)
        .Operation("Next", &IteratorBase::Next)
        .Operation("Previous", &IteratorBase::Previous);
}

void IteratorBase::Init() {
    UnselectAll();
    if (initialiceInitialItem) {
        Select(initialItem);
    } else {
        index = -1;
    }
}

void IteratorBase::Select(int item) {
    const int count = GetIterationCount();
    if (count <= 0) return;
    index = item >= count ? 0 : item < 0 ? count - 1 : item;
    if (lastIndex >= 0 && lastIndex < count) Announce(lastIndex, false);
    Announce(index, true);
    lastIndex = index;

    onPageChangeEvent.Invoke();
    onPageChange.Invoke(index);
    PositionEvent().Invoke();
}

void IteratorBase::OnStart() {
    SetUp();
    Init();
}

SceneEvent<>& IteratorBase::PositionEvent() {
    if (index == 0) return GetIterationCount() > 1 ? onFirstItemReachedEvent : onUniqueItemReachedEvent;
    return index == GetIterationCount() - 1 ? onLastItemReachedEvent : onIntermediateItemReachedEvent;
}

} // namespace Zelvo::Utils::Iterator
