/*
 * Starts, finishes and resets a group of conditions as one, and rechecks the group when a part
 * reports a check. The owner count decides whether a start or finish reaches the parts.
 */
#include "state/conditions/embedded/MultipleVariableCondition.h"

namespace Zelvo::Utils::ScriptableVariables {

void MultipleVariableCondition::Describe(Type<MultipleVariableCondition>& type) {
    type.Base<ScriptableVariableCondition>()
        .Field("_dispatchOnEnable", &MultipleVariableCondition::_dispatchOnEnable)
        .Field("conditions", &MultipleVariableCondition::conditions)
        .Field("operand", &MultipleVariableCondition::operand);
}

MultipleVariableCondition::MultipleVariableCondition() {
    DebugManager::Log("ScriptableVariableMultipleCondition created");
}

void MultipleVariableCondition::InitCondition(Ref<Object> owner) {
    // With two owners the count goes 0, 1, 2 and only the first call passes. On the way back, 2
    // becomes 1 and returns, then 1 becomes 0 and the parts are finished.
    if (checkersSubscribed++ != 0) return;
    variableOwner = owner;
    status = ConditionStatus::NOTCHECKED;
    // Parts start before Subscribe, so checks they make while starting do not trigger this one.
    // The check on enable comes last, when the parts have been started.
    for (const auto& part : Parts()) part->InitCondition(owner);
    if (_dispatchOnChange) Subscribe();
    if (_dispatchOnEnable) Check();
}

void MultipleVariableCondition::FinishCondition() {
    if (checkersSubscribed-- != 1) return;
    for (const auto& part : Parts()) part->FinishCondition();
    ScriptableVariableCondition::FinishCondition();
}

void MultipleVariableCondition::ResetCondition() {
    for (const auto& part : Parts()) part->ResetCondition();
    ScriptableVariableCondition::ResetCondition();
}

void MultipleVariableCondition::Subscribe() {
    // A part raises this event after it has set its status, so the recheck sees the new one.
    for (const auto& part : Parts()) part->_events.OnConditionChecked.Add(this, &MultipleVariableCondition::Check);
}

void MultipleVariableCondition::Unsubscribe() {
    for (const auto& part : Parts()) part->_events.OnConditionChecked.Remove(this, &MultipleVariableCondition::Check);
}

std::vector<Ref<ScriptableVariableCondition>> MultipleVariableCondition::Parts() const {
    std::vector<Ref<ScriptableVariableCondition>> parts;
    parts.reserve(conditions.size());
    // Walking a copy keeps the loops above valid when a handler changes `conditions` meanwhile.
    for (const auto& condition : conditions) parts.emplace_back(condition.get());
    return parts;
}

} // namespace Zelvo::Utils::ScriptableVariables
