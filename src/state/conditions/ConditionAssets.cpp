/*
 * Describes the condition assets and connects those that depend on other conditions.
 * MultipleCondition runs its own Check when one of its conditions raises either outcome event.
 * ConditionChecker turns a condition's outcomes into scene events, by following those same two
 * events or by a direct Check. Each removal has to name the same events and handlers as the
 * matching addition.
 */
#include "state/conditions/ConditionAssets.h"

namespace Zelvo::Utils::ScriptableVariables {

void IntCondition::Describe(Type<IntCondition>& type) {
    type.Base<ComparisonOn>().Field("operand", &IntCondition::operand);
}

void TransformCondition::Describe(Type<TransformCondition>& type) {
    type.Base<ComparisonOn>().Field("operand", &TransformCondition::operand);
}

bool TransformCondition::IsSatisfied() {
    // The reference is read only for the operand that compares with it; the two null tests ignore
    // what is passed instead.
    const bool needsReference = operand == TransformOperand::IS_EQUAL_TO_REFERENCE;
    return Holds(variable->Value(), operand, needsReference ? Reference() : nullptr);
}

void Vector3Condition::Describe(Type<Vector3Condition>& type) {
    type.Base<ComparisonOn>().Field("_minDifference", &Vector3Condition::_minDifference);
}

void EventCondition::Describe(Type<EventCondition>& type) {
    type.Base<ConditionOnChannel>().Operation("ResetCondition", &EventCondition::ResetCondition);
}

void MultipleCondition::Describe(Type<MultipleCondition>& type) {
    type.Base<VariableCondition>()
        .Field("conditions", &MultipleCondition::conditions)
        .Field("operand", &MultipleCondition::operand);
}

void MultipleCondition::Subscribe() {
    for (const auto& condition : conditions) {
        // Both outcomes matter: under AND, a condition that turns unsatisfied ends a combined
        // answer that held, and one that turns satisfied can complete it.
        condition->OnConditionSatistied.Add(this, &MultipleCondition::Check);
        condition->OnConditionUnsatisfied.Add(this, &MultipleCondition::Check);
    }
}

void MultipleCondition::Unsubscribe() {
    for (const auto& condition : conditions) {
        // Skips an entry that is gone, so that the handlers on the remaining conditions are still
        // removed.
        if (!condition) continue;
        condition->OnConditionSatistied.Remove(this, &MultipleCondition::Check);
        condition->OnConditionUnsatisfied.Remove(this, &MultipleCondition::Check);
    }
}

void ConditionChecker::Describe(Type<ConditionChecker>& type) {
    type.Base<ConditionReporter>()
        .Field("condition", &ConditionChecker::condition)
        .Field("_dispatchOnConditionChecked", &ConditionChecker::_dispatchOnConditionChecked)
        .Operation("Check", &ConditionChecker::Check);
}

void ConditionChecker::OnEnable() {
    if (_dispatchOnConditionChecked) Follow(condition->OnConditionSatistied, condition->OnConditionUnsatisfied);
}

void ConditionChecker::OnDisable() {
    // Does not ask the flag, so handlers added earlier go even if the flag has been cleared since.
    if (condition) StopFollowing(condition->OnConditionSatistied, condition->OnConditionUnsatisfied);
}

} // namespace Zelvo::Utils::ScriptableVariables
