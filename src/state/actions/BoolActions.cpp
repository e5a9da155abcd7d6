#include "state/actions/BoolActions.h"

namespace Zelvo::Utils::ScriptableVariables {

void BoolDispatcher::Describe(Type<BoolDispatcher>& type) {
    type.Field("_dispatchOnChange", &BoolDispatcher::_dispatchOnChange)
        .Field("_onVariableTrueActions", &BoolDispatcher::_onVariableTrueActions)
        .Field("_onVariableFalseActions", &BoolDispatcher::_onVariableFalseActions)
        .Field("_boolEvents", &BoolDispatcher::_boolEvents)
        .Field("_notEvents", &BoolDispatcher::_notEvents);
}

void BoolDispatcher::Dispatch() {
    for (const BoolEvent& event : _boolEvents) Send(event, CurrentValue());
    for (const BoolEvent& event : _notEvents) Send(event, !CurrentValue());
    for (const SceneEvent<>& event : CurrentValue() ? _onVariableTrueActions : _onVariableFalseActions) event.Invoke();
}

void BoolActions::Describe(Type<BoolActions>& type) {
    type.Base<BoolDispatcher>()
        .Field("_boolReference", &BoolActions::_boolReference)
        .Field("_isActive", &BoolActions::_isActive)
        .Field("_isLocked", &BoolActions::_isLocked)
        .Field("_debugLog", &BoolActions::_debugLog)
        .Property("IsActive", &BoolActions::IsActive, &BoolActions::SetIsActive)
        .Property("DispatchOnChange", &BoolActions::DispatchOnChange, &BoolActions::SetDispatchOnChange)
        .Operation("ExecuteActions", &BoolActions::ExecuteActions)
        .Operation("SetBool", &BoolActions::SetBool)
        .Operation("ToggleBool", &BoolActions::ToggleBool)
        .Operation("Lock", &BoolActions::Lock)
        .Operation("Unlock", &BoolActions::Unlock);
}

void BoolActions::ExecuteActions() {
    if (_isActive) Dispatch();
}

void BoolActions::SetBool(bool value) {
    if (!_isLocked) _boolReference.SetValue(value);
}

void BoolActions::OnEnable() {
    if (_dispatchOnChange) _boolReference.Subscribe(this, {this, &BoolActions::ExecuteActions});
}

// Whatever the flag says by now.
void BoolActions::OnDisable() { _boolReference.Unsubscribe(this, {this, &BoolActions::ExecuteActions}); }

} // namespace Zelvo::Utils::ScriptableVariables
