/*
 * Implements what variables share whatever their value type: subscribing, locking and the log of
 * runtime events. Record stores only the type and frame and returns a place; the typed subclass
 * keeps its values under that same place. RuntimeEvents later walks the ring and asks RecordText
 * for the texts.
 */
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

std::vector<ScriptableVariable::RuntimeEvent> ScriptableVariable::RuntimeEvents() const {
    std::vector<RuntimeEvent> events;
    events.reserve(_records.size());
    for (std::size_t i = 0; i < _records.size(); ++i) {
        // Until the log is full _oldestRecord is 0 and place equals i. In a full log of 1000 whose
        // oldest is at 3, i = 998 wraps to place 1.
        const std::size_t place = (_oldestRecord + i) % _records.size();
        const auto [type, framestamp] = _records[place];
        // Lock records keep no values, so their texts are fixed here; RecordText would look up
        // values that are not theirs.
        std::string text = type == RuntimeEvent::EventType::Lock     ? "Variable locked"
                           : type == RuntimeEvent::EventType::Unlock ? "Variable unlocked"
                                                                     : RecordText(place, type);
        // The constructor stamps the current frame, so the recorded one has to be put in its
        // place.
        events.emplace_back(type, std::move(text), nullptr).Framestamp = framestamp;
    }
    return events;
}

void ScriptableVariable::ClearRuntimeEvents() {
    _records.clear();
    // Must go back to 0 with the clear, because the refilled log grows from place 0 and is read
    // from _oldestRecord.
    _oldestRecord = 0;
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
    // The exchange stores the new state and returns the old one, so locking a locked variable
    // raises no event and adds no record.
    if (std::exchange(_locked, locked) == locked) return;
    OnVariableLocked.Invoke(locked);
    if (!_trackRuntimeEvents) return;
    Record(locked ? RuntimeEvent::EventType::Lock : RuntimeEvent::EventType::Unlock);
}

std::size_t ScriptableVariable::Record(RuntimeEvent::EventType type) {
    const RecordHead head{type, static_cast<float>(App().GetClock().FrameCount())};
    if (_records.size() < MaxRuntimeEvents) {
        _records.push_back(head);
        return _records.size() - 1;
    }
    // Takes the oldest place and moves the mark on by one: at 999 the record goes there and the
    // mark returns to 0.
    const std::size_t place = std::exchange(_oldestRecord, (_oldestRecord + 1) % MaxRuntimeEvents);
    _records[place] = head;
    return place;
}

// These match the extern template declarations in the header, which keep other sources from
// instantiating the same members; the two lists must agree.
template class ScriptableVariableOf<bool>;
template class ScriptableVariableOf<int>;
template class ScriptableVariableOf<float>;
template class ScriptableVariableOf<OptionalText>;

} // namespace Zelvo::Utils::ScriptableVariables
