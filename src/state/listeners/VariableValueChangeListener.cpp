/*
 * Connects a single variable to scene events through two independent components, one for changes
 * of its value and one for its lock state. Both subscribe when enabled and unsubscribe when
 * disabled, so changes made while they are disabled are not reported later.
 */
#include "state/listeners/VariableValueChangeListener.h"

namespace Zelvo::Utils::ScriptableVariables {

void VariableValueChangeListener::Describe(Type<VariableValueChangeListener>& type) {
    type.Field("_scriptableVariable", &VariableValueChangeListener::_scriptableVariable)
        .Field("_onValueChanged", &VariableValueChangeListener::_onValueChanged)
        .Field("_debugToConsole", &VariableValueChangeListener::_debugToConsole);
}

void VariableValueChangeListener::OnEnable() {
    if (_debugToConsole) DebugManager::Log(Name() + " subscribing to " + _scriptableVariable->Name(), Owner());
    _scriptableVariable->Subscribe(this, {this, &VariableValueChangeListener::RaiseValueChangeEvent});
}

void VariableValueChangeListener::OnDisable() {
    // Names the same owner and callback as OnEnable did; the two calls have to be changed
    // together.
    _scriptableVariable->Unsubscribe(this, {this, &VariableValueChangeListener::RaiseValueChangeEvent});
}

void VariableValueChangeListener::RaiseValueChangeEvent() {
    if (_debugToConsole) DebugManager::Log(Name() + " invoking on value changed", Owner());
    _onValueChanged.Invoke();
}

void VariableLockedChangeListener::Describe(Type<VariableLockedChangeListener>& type) {
    type.Field("_scriptableVariable", &VariableLockedChangeListener::_scriptableVariable)
        .Field("_onVariableLockedChanged", &VariableLockedChangeListener::_onVariableLockedChanged)
        .Field("_onVariableLocked", &VariableLockedChangeListener::_onVariableLocked)
        .Field("_onVariableUnlocked", &VariableLockedChangeListener::_onVariableUnlocked);
}

void VariableLockedChangeListener::OnEnable() {
    _scriptableVariable->OnVariableLocked.Add(this, &VariableLockedChangeListener::RaiseVariableLockedEvent);
}

void VariableLockedChangeListener::OnDisable() {
    _scriptableVariable->OnVariableLocked.Remove(this, &VariableLockedChangeListener::RaiseVariableLockedEvent);
}

void VariableLockedChangeListener::RaiseVariableLockedEvent(bool toState) {
    // The general event comes before the specific one: locking invokes _onVariableLockedChanged
    // with true, then _onVariableLocked.
    _onVariableLockedChanged.Invoke(toState);
    (toState ? _onVariableLocked : _onVariableUnlocked).Invoke();
}

} // namespace Zelvo::Utils::ScriptableVariables
