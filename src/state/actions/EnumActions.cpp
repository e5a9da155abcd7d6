/*
 * Runs scene events according to the text that an enum variable currently holds. ExecuteActions
 * reads that text and puts it to each entry in list order, so several entries can match in one
 * pass. A pass starts from the exposed operation, from OnEnable, or through the subscription that
 * OnEnable makes and OnDisable removes. OnValuesEdited only compares the entries with the variable
 * and logs.
 */
#include "state/actions/EnumActions.h"

namespace Zelvo::Utils::ScriptableVariables {

void EnumActions::EnumActionsEntry::Describe(Type<EnumActionsEntry>& type) {
    type.Field("_values", &EnumActionsEntry::_values)
        .Field("_onMatch", &EnumActionsEntry::_onMatch)
        .Field("_onMismatch", &EnumActionsEntry::_onMismatch);
}

bool EnumActions::EnumActionsEntry::Matches(const OptionalText& value) const {
    // With values, a none value fails before it is dereferenced, and the texts must be identical:
    // {"A", "B"} matches "B" but not "b".
    return _values.empty() ? IsNoneOrEmpty(value) : value && std::ranges::count(_values, *value) > 0;
}

void EnumActions::Describe(Type<EnumActions>& type) {
    type.Field("_enumVariable", &EnumActions::_enumVariable)
        .Field("_dispatchOnChange", &EnumActions::_dispatchOnChange)
        .Field("_executeOnEnable", &EnumActions::_executeOnEnable)
        .Field("_isActive", &EnumActions::_isActive)
        .Field("_entries", &EnumActions::_entries)
        .Field("_debugLog", &EnumActions::_debugLog)
        .Property("IsActive", &EnumActions::IsActive, &EnumActions::SetIsActive)
        .Property("DispatchOnChange", &EnumActions::DispatchOnChange, &EnumActions::SetDispatchOnChange)
        .Operation("ExecuteActions", &EnumActions::ExecuteActions);
}

void EnumActions::ExecuteActions() {
    if (!_isActive) return;
    const OptionalText value = _enumVariable->Value();
    // With the value "B" and the entries {"A"}, {} and {"A", "B"}, the first two are told of a
    // mismatch and the third of a match.
    for (const EnumActionsEntry& entry : _entries) {
        if (entry.Matches(value)) {
            entry.OnMatch().Invoke();
        } else if (!IsNoneOrEmpty(value)) {
            entry.OnMismatch().Invoke();
        }
    }
}

std::vector<std::string> EnumActions::GetPossibleValues() const {
    return _enumVariable ? _enumVariable->PossibleValues() : std::vector<std::string>();
}

void EnumActions::OnEnable() {
    // Stops here so that neither the subscription nor the run below dereferences a missing
    // variable.
    if (!_enumVariable) return DebugManager::LogError(Name() + " has no EnumVariable assigned");
    if (_dispatchOnChange) _enumVariable->Subscribe(this, {this, &EnumActions::ExecuteActions});
    if (_executeOnEnable) ExecuteActions();
}

// Whatever the flag says by now.
void EnumActions::OnDisable() {
    if (_enumVariable) _enumVariable->Unsubscribe(this, {this, &EnumActions::ExecuteActions});
}

void EnumActions::OnValuesEdited() {
    if (!_enumVariable) return;
    for (const EnumActionsEntry& entry : _entries) {
        for (const std::string& value : entry.Values()) {
            // A negative index is taken to mean that the variable has no such value; 0 is a valid
            // index.
            if (_enumVariable->GetIndexOf(value) >= 0) continue;
            DebugManager::LogWarning("Entry value " + value + " no longer exists in " + _enumVariable->Name());
        }
    }
}

} // namespace Zelvo::Utils::ScriptableVariables
