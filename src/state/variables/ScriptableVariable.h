#pragma once

#include "state/logging/DebugManager.h"
#include "state/plugins/IScriptableVariablePlugin.h"
#include "state/variables/VariableInspection.h"
#include "state/variables/VariableValues.h"

namespace Zelvo::Utils::ScriptableVariables {

using BoolEvent = SceneEvent<bool>;

/// A named asset that holds one value and tells its subscribers when that changes: the way components share state
/// without knowing each other. This is what all variables have in common, whatever their value. Main thread only.
class ScriptableVariable : public Asset {
public:
    using RuntimeEvent = ScriptableVariableRuntimeEvent;

    /// The runtime-event log keeps this many of the latest records.
    static constexpr std::size_t MaxRuntimeEvents = 1000;

    static void Describe(Type<ScriptableVariable>& type);

    bool Locked() const { return _locked; }
    /// "null" for none.
    virtual std::string ValueToString() const = 0;

    /// Adds to or removes from OnValueChanged, unless the subscriber is none or destroyed.
    void Subscribe(Ref<const Object> subscriber, const Callback<>& callback);
    void Unsubscribe(Ref<const Object> subscriber, const Callback<>& callback);

    /// Oldest first. Their texts are written now, from what each record kept of the values.
    std::vector<RuntimeEvent> RuntimeEvents() const;
    std::size_t RuntimeEventCount() const { return _records.size(); }
    void ClearRuntimeEvents();
    void ClearSubscribers();
    void FindReferencesInScene() const;

    SceneEvent<> OnValueChanged;
    BoolEvent OnVariableLocked;

protected:
    // Where an authoring tool would follow subscriptions.
    void TrackSubscription(Ref<const Object> /*subscriber*/) {}
    void TrackUnsubscription(Ref<const Object> /*subscriber*/) {}

    void SetLocked(bool locked);
    /// Appends a record of the frame and `type`, in place of the oldest once there are MaxRuntimeEvents, and gives its
    /// place, where the variable keeps the values that its text needs.
    std::size_t Record(RuntimeEvent::EventType type);
    /// The text of the record at `place`, of a type other than Lock and Unlock.
    virtual std::string RecordText(std::size_t /*place*/, RuntimeEvent::EventType /*type*/) const { return {}; }

    bool _trackRuntimeEvents = true;

private:
    struct RecordHead {
        RuntimeEvent::EventType type;
        float framestamp;
    };

    /// The runtime-event log, as a ring: once it is full the oldest is at _oldestRecord.
    std::vector<RecordHead> _records;
    std::size_t _oldestRecord = 0;
    std::vector<SubscriberInfo> _currentSubscribers;
    std::vector<ReferenceInfo> _referencesInScene;
    bool _locked = false;
};

/// A variable whose value is a T. Values are taken by copy, since a listener may write the variable again.
template <class T>
class ScriptableVariableOf : public ScriptableVariable {
public:
    using Held = T;
    using ChangeCallback = Callback<Ref<ScriptableVariable>, T>;

    static void Describe(Type<ScriptableVariableOf>& type);

    const T& Value() const { return _value; }
    const T& PreviousValue() const { return _previousValue; }
    std::string ValueToString() const override { return IsNone(_value) ? "null" : ValueText(_value); }
    /// Every ordinary write asks this first.
    virtual bool ValidateValue(const T& /*value*/) const { return true; }

    /// The ordinary write: does nothing when the value is vetoed or the same, or the variable is locked.
    void SetValue(T value);
    void SetValueAndLock(T value);
    /// An ordinary write, except that the same value raises the change events too, even under a lock.
    void SetValueAndNotify(T value);
    void ResetValue() { SetValue(T()); }

    /// These two skip validation and the change events, and unlock.
    void ForceValueWithoutNotify(T value);
    void ResetValueWithoutNotify();
    /// Forgets the value and the previous one, and tells nobody.
    void CleanValues() { _value = _previousValue = T(); }

    /// An ordinary write to a variable of the same value type; any other gets a warning.
    void CopyTo(Ref<ScriptableVariable> destinationVariable) const;
    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    void ExecutePlugin(Ref<IScriptableVariablePlugin> plugin) { plugin->Execute(this); }

    /// As Subscribe and Unsubscribe, for OnValueChangedTo.
    void SubscribeToValue(Ref<const Object> subscriber, const ChangeCallback& callback);
    void UnsubscribeFromValue(Ref<const Object> subscriber, const ChangeCallback& callback);

    /// Follows OnValueChanged, with the value as it is by then.
    SceneEvent<Ref<ScriptableVariable>, T> OnValueChangedTo;

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool _debugToConsole = false;

    std::string RecordText(std::size_t place, RuntimeEvent::EventType type) const override;

private:
    /// What a record keeps of a value: the value itself where its text depends on nothing else, so that the text is
    /// written only when it is read, and otherwise the text.
    using Kept = std::conditional_t<HasOwnText<T>, T, std::string>;

    enum class WriteNote { Rejected, Unchanged, Changed };

    /// Inlined: an event that nobody hears then costs a few tests and no call, and a lone listener one call.
    [[gnu::always_inline]] void RaiseChanged();
    /// The debug line of an ordinary write; out of line, so that a write that logs nothing stays short.
    [[gnu::cold, gnu::noinline]] void LogWrite(WriteNote note, const T& value) const;
    void Force(T value, bool isReset);
    void RecordValues(RuntimeEvent::EventType type, const T& first, const T& second = {});

    T _value{};
    /// Keeps the asset loaded, and puts its first value back when it is unloaded after all.
    bool _keepValueBetweenScenes = false;
    T _previousValue{};
    T _onEnableValue{};
    std::vector<std::pair<Kept, Kept>> _recordedValues; ///< By the place of their record.
};

template <class T>
void ScriptableVariableOf<T>::Describe(Type<ScriptableVariableOf>& type) {
    using Self = ScriptableVariableOf;
    type.template Base<ScriptableVariable>();
    if constexpr (Storable<T>) type.Field("_value", &Self::_value);
    type.Field("_keepValueBetweenScenes", &Self::_keepValueBetweenScenes)
        .Field("OnValueChangedTo", &Self::OnValueChangedTo)
        .Field("_debugToConsole", &Self::_debugToConsole)
        .Property("Value", &Self::Value, &Self::SetValue)
        .Property("PreviousValue", &Self::PreviousValue)
        .Operation("SetValue", &Self::SetValue)
        .Operation("SetValueAndLock", &Self::SetValueAndLock)
        .Operation("SetValueAndNotify", &Self::SetValueAndNotify)
        .Operation("ResetValue", &Self::ResetValue)
        .Operation("ForceValueWithoutNotify", &Self::ForceValueWithoutNotify)
        .Operation("ResetValueWithoutNotify", &Self::ResetValueWithoutNotify)
        .Operation("CleanValues", &Self::CleanValues)
        .Operation("CopyTo", &Self::CopyTo)
        .Operation("Lock", &Self::Lock)
        .Operation("Unlock", &Self::Unlock)
        .Operation("ExecutePlugin", &Self::ExecutePlugin);
}

template <class T>
void ScriptableVariableOf<T>::SetValue(T value) {
    if (!ValidateValue(value)) [[unlikely]] {
        if (_debugToConsole) LogWrite(WriteNote::Rejected, value);
        return;
    }
    if (Locked() || IsSameValue(value, _value)) {
        if (_debugToConsole) LogWrite(WriteNote::Unchanged, value);
        return;
    }
    if (_debugToConsole) [[unlikely]]
        LogWrite(WriteNote::Changed, value);
    _previousValue = std::exchange(_value, std::move(value));
    RaiseChanged();
    if (_trackRuntimeEvents) RecordValues(RuntimeEvent::EventType::SetValue, _previousValue, _value);
}

template <class T>
void ScriptableVariableOf<T>::LogWrite(WriteNote note, const T& value) const {
    switch (note) {
    case WriteNote::Rejected:
        DebugManager::Log("Value " + ValueText(value) + " rejected by validation on " + Name());
        break;
    case WriteNote::Unchanged: DebugManager::Log("Value of " + Name() + " was already " + ValueText(value)); break;
    case WriteNote::Changed: DebugManager::Log("Value of " + Name() + " has changed to " + ValueText(value)); break;
    }
}

template <class T>
void ScriptableVariableOf<T>::SetValueAndLock(T value) {
    SetValue(std::move(value));
    Lock();
}

template <class T>
void ScriptableVariableOf<T>::SetValueAndNotify(T value) {
    if (!IsSameValue(value, _value)) {
        SetValue(std::move(value));
        return;
    }
    if (_trackRuntimeEvents) RecordValues(RuntimeEvent::EventType::SetValueAndNotify, _value);
    RaiseChanged();
}

template <class T>
void ScriptableVariableOf<T>::ForceValueWithoutNotify(T value) {
    Force(std::move(value), false);
}

template <class T>
void ScriptableVariableOf<T>::ResetValueWithoutNotify() {
    Force(T(), true);
}

template <class T>
void ScriptableVariableOf<T>::CopyTo(Ref<ScriptableVariable> destinationVariable) const {
    if (const auto destination = destinationVariable.As<ScriptableVariableOf>()) {
        destination->SetValue(_value);
    } else if (destinationVariable) {
        DebugManager::LogWarning("Type mismatch: Cannot copy value from " + FullTypeName() + " to " +
                                 destinationVariable->FullTypeName());
    }
}

template <class T>
void ScriptableVariableOf<T>::SubscribeToValue(Ref<const Object> subscriber, const ChangeCallback& callback) {
    if (!subscriber) return;
    OnValueChangedTo.Add(callback);
    TrackSubscription(subscriber);
}

template <class T>
void ScriptableVariableOf<T>::UnsubscribeFromValue(Ref<const Object> subscriber, const ChangeCallback& callback) {
    if (!subscriber) return;
    OnValueChangedTo.Remove(callback);
    TrackUnsubscription(subscriber);
}

template <class T>
void ScriptableVariableOf<T>::OnEnable() {
    if (!_keepValueBetweenScenes) return;
    DebugManager::Log("Value of " + Name() + " set to " + ValueText(_value) + " on enable");
    _onEnableValue = _value;
    KeepLoaded();
}

template <class T>
void ScriptableVariableOf<T>::OnDisable() {
    if (!_keepValueBetweenScenes) return;
    DebugManager::Log("Value of " + Name() + " set to " + ValueText(_onEnableValue) + " on disable");
    _value = _onEnableValue;
}

template <class T>
void ScriptableVariableOf<T>::RaiseChanged() {
    OnValueChanged.Invoke();
    OnValueChangedTo.Invoke(this, _value);
}

template <class T>
void ScriptableVariableOf<T>::Force(T value, bool isReset) {
    _previousValue = std::exchange(_value, std::move(value));
    if (_debugToConsole) {
        DebugManager::Log("Value of " + Name() + " has been FORCED to " + (isReset ? "default" : ValueText(_value)));
    }
    if (_trackRuntimeEvents) RecordValues(RuntimeEvent::EventType::ForceValueWithoutNotify, _value);
    Unlock();
}

template <class T>
void ScriptableVariableOf<T>::RecordValues(RuntimeEvent::EventType type, const T& first, const T& second) {
    const std::size_t place = Record(type);
    if (place >= _recordedValues.size()) _recordedValues.resize(place + 1);
    const auto keep = [](Kept& kept, const T& value) {
        if constexpr (HasOwnText<T>) {
            kept = value;
        } else {
            kept = ValueText(value);
        }
    };
    auto& [keptFirst, keptSecond] = _recordedValues[place];
    keep(keptFirst, first);
    if (type == RuntimeEvent::EventType::SetValue) keep(keptSecond, second);
}

template <class T>
std::string ScriptableVariableOf<T>::RecordText(std::size_t place, RuntimeEvent::EventType type) const {
    const auto text = [](const Kept& kept) {
        if constexpr (HasOwnText<T>) {
            return ValueText(kept);
        } else {
            return kept;
        }
    };
    const auto& [first, second] = _recordedValues.at(place);
    switch (type) {
    case RuntimeEvent::EventType::SetValue: return "Value changed from " + text(first) + " to " + text(second);
    case RuntimeEvent::EventType::SetValueAndNotify: return "Value notified (unchanged): " + text(first);
    case RuntimeEvent::EventType::ForceValueWithoutNotify: return "Value forced to " + text(first) + " without notify";
    default: return {};
    }
}

// The common ones are compiled once.
extern template class ScriptableVariableOf<bool>;
extern template class ScriptableVariableOf<int>;
extern template class ScriptableVariableOf<float>;
extern template class ScriptableVariableOf<OptionalText>;

} // namespace Zelvo::Utils::ScriptableVariables

namespace Zelvo {
using namespace Utils::ScriptableVariables;
}
