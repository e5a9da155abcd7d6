#pragma once

#include "state/events/ScriptableEvent.h"
#include "state/references/ScriptableReference.h"

namespace Zelvo::Utils::ScriptableVariables {

// What condition assets and embedded conditions have in common. `Root` is the base class of either family.

enum class ConditionOperand { AND, OR };
enum class IntOperand { HIGHER, LOWER, EQUAL, HIGHER_OR_EQUAL, LOWER_OR_EQUAL };
enum class FloatOperand { EQUAL, HIGHER, LOWER };
enum class TransformOperand { IS_EQUAL_TO_REFERENCE, IS_NULL, IS_NOT_NULL };

// An operand without a name never holds, and the bounds that `minDifference` sets are strict.
bool Holds(int value, IntOperand operand, int reference);
bool Holds(float value, FloatOperand operand, float reference, float minDifference);
bool Holds(Ref<Transform> value, TransformOperand operand, Ref<Transform> reference);
bool IsWithinDifference(Vector3 value, Vector3 reference, float minDifference);

/// Asks no further than the condition that decides. An empty AND holds, an empty OR does not.
template <class Conditions>
bool Combine(const Conditions& conditions, ConditionOperand operand) {
    const auto holds = [](const auto& condition) { return condition->IsSatisfied(); };
    return operand == ConditionOperand::OR ? std::ranges::any_of(conditions, holds)
                                           : std::ranges::all_of(conditions, holds);
}

/// A condition on a variable, which it checks at each change while it is subscribed.
template <class Root, class TVariable>
class ConditionOn : public Root {
public:
    static void Describe(Type<ConditionOn>& type) {
        type.template Base<Root>().Field("variable", &ConditionOn::variable);
    }

    void Subscribe() override {
        if (variable) variable->Subscribe(this->Subscriber(), {this, &ConditionOn::HandleChange});
    }
    /// Whether or not the subscriber still exists.
    void Unsubscribe() override {
        if (variable) variable->OnValueChanged.Remove(this, &ConditionOn::HandleChange);
    }

    Ref<TVariable> variable;

protected:
    void HandleChange() { this->Check(); }
};

/// Compares its variable with one reference, whose own changes it does not watch.
template <class Root, class TVariable>
class ComparisonOn : public ConditionOn<Root, TVariable> {
public:
    using Held = typename TVariable::Held;

    static void Describe(Type<ComparisonOn>& type) {
        type.template Base<ConditionOn<Root, TVariable>>()
            .Field(std::is_same_v<Held, float> ? "reference" : "_reference", &ComparisonOn::_reference)
            .Property("Reference", &ComparisonOn::Reference, &ComparisonOn::SetReference);
    }

    Held Reference() const { return _reference.Value(); }
    void SetReference(Held value) { _reference.SetValue(std::move(value)); }
    /// Equality, unless a kind knows better.
    bool IsSatisfied() override { return this->variable->Value() == Reference(); }

private:
    ScriptableReference<Held, TVariable> _reference;
};

/// Compares floats with a tolerance.
template <class Root>
class FloatComparison : public ComparisonOn<Root, FloatVariable> {
public:
    using FloatConditionOperandEnum = FloatOperand;

    static void Describe(Type<FloatComparison>& type) {
        type.template Base<ComparisonOn<Root, FloatVariable>>()
            .Field("minDifference", &FloatComparison::minDifference)
            .Field("operand", &FloatComparison::operand);
    }

    bool IsSatisfied() override { return Holds(this->variable->Value(), operand, this->Reference(), minDifference); }

    float minDifference = 0.001f;
    FloatOperand operand{};
};

/// Asks whether a channel has been raised since the last snapshot of its count. A scene load restarts the count but
/// not the snapshot.
template <class Root>
class ConditionOnChannel : public Root, public IScriptableEventListener {
public:
    static void Describe(Type<ConditionOnChannel>& type) {
        type.template Base<Root>()
            .Field("_scriptableEvent", &ConditionOnChannel::_scriptableEvent)
            .Field("_raisedExpected", &ConditionOnChannel::_raisedExpected)
            .Field("_lastTimesRaised", &ConditionOnChannel::_lastTimesRaised);
    }

    bool IsSatisfied() override { return (_scriptableEvent->TimesRaised() > _lastTimesRaised) == _raisedExpected; }

    void Subscribe() override {
        if (!_scriptableEvent) return;
        Restart();
        _scriptableEvent->RegisterListener(this);
    }
    void Unsubscribe() override {
        if (_scriptableEvent) _scriptableEvent->UnregisterListener(this);
    }

    Ref<SceneObject> MySceneObject() const override { return nullptr; }
    void OnEventRaised(Ref<ScriptableEvent>, Ref<Object>) override { this->Check(); }

protected:
    /// Takes a new snapshot.
    virtual void Restart() { _lastTimesRaised = _scriptableEvent->TimesRaised(); }

private:
    Ref<ScriptableEvent> _scriptableEvent;
    bool _raisedExpected = false;
    int _lastTimesRaised = 0;
};

/// A component that turns a condition's answer into one of two events.
class ConditionReporter : public Component {
public:
    static void Describe(Type<ConditionReporter>& type);

    SceneEvent<> OnConditionCheckSuccess, OnConditionCheckFailed;

protected:
    void Report(bool isSatisfied) { (isSatisfied ? OnConditionCheckSuccess : OnConditionCheckFailed).Invoke(); }
    /// Between these two, it repeats the condition's own reports.
    void Follow(SceneEvent<>& satisfied, SceneEvent<>& unsatisfied);
    void StopFollowing(SceneEvent<>& satisfied, SceneEvent<>& unsatisfied);

private:
    void ReportSuccess() { Report(true); }
    void ReportFailure() { Report(false); }
};

} // namespace Zelvo::Utils::ScriptableVariables
