/*
 * Checks a list of items against a set and raises one of two events with the answer. OnEnable ties
 * ExecuteActions to the set's additions and removals and runs it once; OnDisable unties it. The
 * answer is raised at each run, even when it is the same as before.
 */
#include "state/sets/RuntimeSetContainsActions.h"

namespace Zelvo::Utils::RuntimeSets {

void RuntimeSetContainsActions::Describe(Type<RuntimeSetContainsActions>& type) {
    type.Field("_runtimeSet", &RuntimeSetContainsActions::_runtimeSet)
        .Field("_containedItems", &RuntimeSetContainsActions::_containedItems)
        .Field("_matchMode", &RuntimeSetContainsActions::_matchMode)
        .Field("_onItemContainedInSet", &RuntimeSetContainsActions::_onItemContainedInSet)
        .Field("_onItemNotContainedInSet", &RuntimeSetContainsActions::_onItemNotContainedInSet)
        .Operation("ExecuteActions", &RuntimeSetContainsActions::ExecuteActions);
}

void RuntimeSetContainsActions::ExecuteActions() {
    if (!_runtimeSet) {
        DebugManager::LogError("Runtime set reference is missing on " + Name(), this);
    } else if (_containedItems.empty()) {
        // Handled apart because all_of is true for an empty list, so All would otherwise report a
        // match with nothing to check.
        DebugManager::LogWarning("No items configured to check against " + _runtimeSet->Name() + " on " + Name(), this);
    } else {
        const auto isHeld = [this](const Ref<Object>& item) { return _runtimeSet->Contains(item); };
        // With one of two items held, Any matches and All does not. A null item counts as not
        // held.
        const bool matches = _matchMode == MatchMode::All ? std::ranges::all_of(_containedItems, isHeld)
                                                          : std::ranges::any_of(_containedItems, isHeld);
        (matches ? _onItemContainedInSet : _onItemNotContainedInSet).Invoke();
    }
}

void RuntimeSetContainsActions::OnEnable() {
    if (_runtimeSet) {
        _runtimeSet->OnItemAdded.Add(this, &RuntimeSetContainsActions::ExecuteActions);
        _runtimeSet->OnItemRemoved.Add(this, &RuntimeSetContainsActions::ExecuteActions);
    }
    ExecuteActions();
}

void RuntimeSetContainsActions::OnDisable() {
    if (!_runtimeSet) return;
    _runtimeSet->OnItemAdded.Remove(this, &RuntimeSetContainsActions::ExecuteActions);
    _runtimeSet->OnItemRemoved.Remove(this, &RuntimeSetContainsActions::ExecuteActions);
}

} // namespace Zelvo::Utils::RuntimeSets
