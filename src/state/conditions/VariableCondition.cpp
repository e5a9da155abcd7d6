/*
 * Runs the check of an asset condition: the answer of IsSatisfied picks the event, then lastStatus
 * records it in words. Enabling and disabling subscribe and unsubscribe when _dispatchOnChange is
 * set; a derived kind has to override both, as the base versions do nothing.
 */
#include "state/conditions/VariableCondition.h"

namespace Zelvo::Utils::ScriptableVariables {

void VariableCondition::Describe(Type<VariableCondition>& type) {
    type.Field("OnConditionSatistied", &VariableCondition::OnConditionSatistied)
        .Field("OnConditionUnsatisfied", &VariableCondition::OnConditionUnsatisfied)
        .Field("_dispatchOnChange", &VariableCondition::_dispatchOnChange)
        .Field("lastStatus", &VariableCondition::lastStatus)
        .Operation("Check", &VariableCondition::Check)
        .Operation("Subscribe", &VariableCondition::Subscribe)
        .Operation("Unsubscribe", &VariableCondition::Unsubscribe);
}

void VariableCondition::Check() {
    const bool isSatisfied = IsSatisfied();
    (isSatisfied ? OnConditionSatistied : OnConditionUnsatisfied).Invoke();
    // Written after the event, so its handlers still read the previous text.
    lastStatus = isSatisfied ? "satisfied" : "not satisfied";
}

void VariableCondition::OnEnable() {
    if (_dispatchOnChange) Subscribe();
}

void VariableCondition::OnDisable() {
    // The flag is read afresh, so it has to keep its value from enabling for the subscription to
    // end.
    if (_dispatchOnChange) Unsubscribe();
}

} // namespace Zelvo::Utils::ScriptableVariables
