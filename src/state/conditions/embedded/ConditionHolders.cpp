/*
 * Exposes composite conditions to scenes and assets, and ties a checker component to a condition
 * asset. Enabling a checker starts the shared condition and may follow its two outcome events;
 * disabling undoes both. The condition counts its starts, so conditionAsset has to stay the same
 * between enabling and disabling.
 */
#include "state/conditions/embedded/ConditionHolders.h"

namespace Zelvo::Utils::ScriptableVariables {

void VariableConditionsBehaviour::Describe(Type<VariableConditionsBehaviour>& type) {
    type.Field("condition", &VariableConditionsBehaviour::condition)
        .Operation("Check", &VariableConditionsBehaviour::Check)
        .Operation("ResetConditions", &VariableConditionsBehaviour::ResetConditions);
}

void VariableConditionsObject::Describe(Type<VariableConditionsObject>& type) {
    type.Field("description", &VariableConditionsObject::description)
        .Field("condition", &VariableConditionsObject::condition)
        .Operation("Check", &VariableConditionsObject::Check)
        .Operation("ResetConditions", &VariableConditionsObject::ResetConditions);
}

void VariableConditionsChecker::Describe(Type<VariableConditionsChecker>& type) {
    using Self = VariableConditionsChecker;
    type.Base<ConditionReporter>()
        .Field("conditionAsset", &Self::conditionAsset)
        .Field("_dispatchThisEventsOnAutomaticConditionChange", &Self::_dispatchThisEventsOnAutomaticConditionChange)
        .Operation("Check", &Self::Check);
}

void VariableConditionsChecker::OnEnable() {
    // Comes before Follow, so a check made while starting does not reach this component through
    // the followed events.
    conditionAsset->condition.InitCondition(this);
    // The condition's first check may have switched this component off.
    if (!_dispatchThisEventsOnAutomaticConditionChange || !IsActiveAndEnabled()) return;
    // OnDisable would already have run in that case, and following here would outlast it.
    auto& events = conditionAsset->condition._events;
    Follow(events.OnConditionSatistied, events.OnConditionUnsatisfied);
}

void VariableConditionsChecker::OnDisable() {
    if (!conditionAsset) return;
    conditionAsset->condition.FinishCondition();
    auto& events = conditionAsset->condition._events;
    // Does not test the flag, so following also ends when the flag was cleared while the component
    // was enabled.
    StopFollowing(events.OnConditionSatistied, events.OnConditionUnsatisfied);
}

} // namespace Zelvo::Utils::ScriptableVariables
