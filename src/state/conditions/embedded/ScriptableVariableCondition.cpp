/*
 * Carries out a check and the default start and finish of an embedded condition. Check asks the
 * virtual IsSatisfied once, raises an outcome event, stores the status and then reports the check.
 * Derived kinds plug in through IsSatisfied, Subscribe and Unsubscribe.
 */
#include "state/conditions/embedded/ScriptableVariableCondition.h"

namespace Zelvo::Utils::ScriptableVariables {

void ScriptableVariableConditionEvents::Describe(Type<ScriptableVariableConditionEvents>& type) {
    using Self = ScriptableVariableConditionEvents;
    type.Field("OnConditionSatistied", &Self::OnConditionSatistied)
        .Field("OnConditionUnsatisfied", &Self::OnConditionUnsatisfied)
        .Field("OnConditionChecked", &Self::OnConditionChecked);
}

void ScriptableVariableCondition::Describe(Type<ScriptableVariableCondition>& type) {
    type.Field("_events", &ScriptableVariableCondition::_events)
        .Field("_dispatchOnChange", &ScriptableVariableCondition::_dispatchOnChange);
}

bool ScriptableVariableCondition::Check() {
    const bool isSatisfied = IsSatisfied();
    (isSatisfied ? _events.OnConditionSatistied : _events.OnConditionUnsatisfied).Invoke();
    // A reset made by an outcome handler is overwritten here, while one made by an
    // OnConditionChecked handler stays.
    status = isSatisfied ? ConditionStatus::SATISFIED : ConditionStatus::UNSATISFIED;
    _events.OnConditionChecked.Invoke();
    return isSatisfied;
}

void ScriptableVariableCondition::InitCondition(Ref<Object> owner) {
    // Has to precede Subscribe, which may ask Subscriber() for this owner.
    variableOwner = owner;
    status = ConditionStatus::NOTCHECKED;
    if (_dispatchOnChange) Subscribe();
}

void ScriptableVariableCondition::FinishCondition() {
    if (_dispatchOnChange) Unsubscribe();
}

} // namespace Zelvo::Utils::ScriptableVariables
