#include "ui/paging/IteratorIndexController.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Iterator {

void IteratorIndexController::Describe(Type<IteratorIndexController>& type) {
    type.Base<IteratorBase>()
        .Field("_pageCount", &IteratorIndexController::_pageCount)
        .Operation("HideAllActions", &IteratorIndexController::HideAllActions);
}

void IteratorIndexController::SetUp() {
    _indexActions = GetComponents<IIteratorIndexAction>();
    if (_indexActions.empty()) DebugManager::LogWarning("No IIteratorIndexAction components found on " + Name() + ".");
}

void IteratorIndexController::HideAllActions() {
    for (int item = 0; item < _pageCount; ++item) Announce(item, false);
}

void IteratorIndexController::Announce(int item, bool isSelected) {
    for (const auto& action : std::vector(_indexActions))
        isSelected ? action->OnSelected(item) : action->OnUnselected(item);
}

} // namespace Zelvo::Utils::Iterator
