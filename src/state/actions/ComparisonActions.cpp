#include "state/actions/ComparisonActions.h"

namespace Zelvo::Utils::ScriptableVariables {

void ComparisonActions::Describe(Type<ComparisonActions>& type) {
    type.Field("_equalActions", &ComparisonActions::_equalActions)
        .Field("_biggerThanActions", &ComparisonActions::_biggerThanActions)
        .Field("_smallerThanActions", &ComparisonActions::_smallerThanActions)
        .Operation("ExecuteActions", &ComparisonActions::ExecuteActions);
}

void ComparisonActions::ExecuteActions() {
    const std::partial_ordering order = Compare();
    if (std::is_eq(order)) _equalActions.Invoke();
    if (std::is_gt(order)) _biggerThanActions.Invoke();
    if (std::is_lt(order)) _smallerThanActions.Invoke();
}

void IntActions::Describe(Type<IntActions>& type) {
    type.Base<ComparisonActions>()
        .Field("_intVariable", &IntActions::_intVariable)
        .Field("_compareTo", &IntActions::_compareTo)
        .Field("_dispatchOnChange", &IntActions::_dispatchOnChange)
        .Field("_debugLog", &IntActions::_debugLog);
}

void IntActions::OnEnable() {
    if (!_dispatchOnChange) return;
    for (IntReference* side : {&_intVariable, &_compareTo}) side->Subscribe(this, {this, &IntActions::ExecuteActions});
}

void IntActions::OnDisable() {
    for (IntReference* side : {&_intVariable, &_compareTo})
        side->Unsubscribe(this, {this, &IntActions::ExecuteActions});
}

void IntVariableActions::Describe(Type<IntVariableActions>& type) {
    type.Base<ComparisonActions>()
        .Field("_intVariable", &IntVariableActions::_intVariable)
        .Field("_compareTo", &IntVariableActions::_compareTo)
        .Field("_dispatchOnChange", &IntVariableActions::_dispatchOnChange);
}

void IntVariableActions::OnEnable() {
    if (_dispatchOnChange) _intVariable->OnValueChanged.Add(this, &IntVariableActions::ExecuteActions);
}

void IntVariableActions::OnDisable() {
    if (_intVariable) _intVariable->OnValueChanged.Remove(this, &IntVariableActions::ExecuteActions);
}

void FloatVariableActions::Describe(Type<FloatVariableActions>& type) {
    type.Base<ComparisonActions>()
        .Field("_floatVariable", &FloatVariableActions::_floatVariable)
        .Field("_compareTo", &FloatVariableActions::_compareTo);
}

std::partial_ordering FloatVariableActions::Compare() const {
    constexpr double Tolerance = 0.01;
    const float value = _floatVariable->Value();
    return std::abs(value - _compareTo) < Tolerance ? std::partial_ordering::equivalent : value <=> _compareTo;
}

void StringActions::Describe(Type<StringActions>& type) {
    type.Field("_stringVariable", &StringActions::_stringVariable)
        .Field("_compareTo", &StringActions::_compareTo)
        .Field("_matches", &StringActions::_matches)
        .Field("_doesNotMatch", &StringActions::_doesNotMatch)
        .Field("_debugLog", &StringActions::_debugLog)
        .Operation("ExecuteActions", &StringActions::ExecuteActions);
}

} // namespace Zelvo::Utils::ScriptableVariables
