#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

void ScriptableVariable::Describe(Type<ScriptableVariable>& type) {
    type.Field("OnValueChanged", &ScriptableVariable::OnValueChanged)
        .Field("OnVariableLocked", &ScriptableVariable::OnVariableLocked)
        .Field("_trackRuntimeEvents", &ScriptableVariable::_trackRuntimeEvents)
        .Field("_locked", &ScriptableVariable::_locked)
        .Property("Locked", &ScriptableVariable::Locked)
        .Operation("ClearRuntimeEvents", &ScriptableVariable::ClearRuntimeEvents)
        .Operation("ClearSubscribers", &ScriptableVariable::ClearSubscribers)
        .Operation("FindReferencesInScene", &ScriptableVariable::FindReferencesInScene);
}

void ScriptableVariable::Subscribe(Ref<const Object> subscriber, const Callback<>& callback) {
    if (subscriber) OnValueChanged.Add(callback);
}

void ScriptableVariable::Unsubscribe(Ref<const Object> subscriber, const Callback<>& callback) {
    if (subscriber) OnValueChanged.Remove(callback);
}

void ScriptableVariable::ClearRuntimeEvents() {
    _runtimeEvents.clear();
    DebugManager::Log("Cleared runtime events for " + Name());
}

void ScriptableVariable::ClearSubscribers() {
    _currentSubscribers.clear();
    DebugManager::Log("Cleared subscribers for " + Name());
}

void ScriptableVariable::FindReferencesInScene() const {
    DebugManager::LogWarning("La búsqueda de referencias solo está disponible en el editor.");
}

void ScriptableVariable::SetLocked(bool locked) {
    if (std::exchange(_locked, locked) == locked) return;
    OnVariableLocked.Invoke(locked);
    if (!_trackRuntimeEvents) return;
    Record(locked ? RuntimeEvent::EventType::Lock : RuntimeEvent::EventType::Unlock,
           locked ? "Variable locked" : "Variable unlocked");
}

void ScriptableVariable::Record(RuntimeEvent::EventType type, std::string description) {
    if (_runtimeEvents.size() == MaxRuntimeEvents) _runtimeEvents.pop_front();
    _runtimeEvents.emplace_back(type, std::move(description), nullptr);
}

template class ScriptableVariableOf<bool>;
template class ScriptableVariableOf<int>;
template class ScriptableVariableOf<float>;
template class ScriptableVariableOf<OptionalText>;

} // namespace Zelvo::Utils::ScriptableVariables
