#pragma once

#include "state/logging/DebugManager.h"
#include "state/plugins/IScriptableVariablePlugin.h"
#include "state/variables/VariableInspection.h"
#include "state/variables/VariableValues.h"

#include <deque>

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

    /// Oldest first.
    const std::deque<RuntimeEvent>& RuntimeEvents() const { return _runtimeEvents; }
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
    void Record(RuntimeEvent::EventType type, std::string description);

    bool _trackRuntimeEvents = true;

private:
    std::deque<RuntimeEvent> _runtimeEvents;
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

private:
    /// Flattened, so that an event that nobody hears costs two tests and no call.
    [[gnu::flatten]] void RaiseChanged();
    void Force(T value, bool isReset);

    T _value{};
    /// Keeps the asset loaded, and puts its first value back when it is unloaded after all.
    bool _keepValueBetweenScenes = false;
    T _previousValue{};
    T _onEnableValue{};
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
    if (!ValidateValue(value)) {
        if (_debugToConsole) DebugManager::Log("Value " + ValueText(value) + " rejected by validation on " + Name());
        return;
    }
    if (Locked() || IsSameValue(value, _value)) {
        if (_debugToConsole) DebugManager::Log("Value of " + Name() + " was already " + ValueText(value));
        return;
    }
    if (_debugToConsole) DebugManager::Log("Value of " + Name() + " has changed to " + ValueText(value));
    _previousValue = std::exchange(_value, std::move(value));
    RaiseChanged();
    if (!_trackRuntimeEvents) return;
    Record(RuntimeEvent::EventType::SetValue,
           "Value changed from " + ValueText(_previousValue) + " to " + ValueText(_value));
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
    if (_trackRuntimeEvents) {
        Record(RuntimeEvent::EventType::SetValueAndNotify, "Value notified (unchanged): " + ValueText(_value));
    }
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
    if (_trackRuntimeEvents) {
        Record(RuntimeEvent::EventType::ForceValueWithoutNotify,
               "Value forced to " + ValueText(_value) + " without notify");
    }
    Unlock();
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
