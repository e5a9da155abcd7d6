/*
 * Invokes scene events according to where a float variable lies relative to a list of ranges.
 * FloatActions passes the value to the ranges in list order, and each range invokes at most one of
 * its three events. A pass starts from the exposed operation, on enable, or from the variable's
 * change event while the component is subscribed to it. Ranges may overlap, as each is judged by
 * itself.
 */
#include "state/actions/FloatActions.h"

namespace Zelvo::Utils::ScriptableVariables {

void FloatRegionComparer::Describe(Type<FloatRegionComparer>& type) {
    type.Field("min", &FloatRegionComparer::min)
        .Field("max", &FloatRegionComparer::max)
        .Field("_betweenValuesActions", &FloatRegionComparer::_betweenValuesActions)
        .Field("_biggerThanMaxValueActions", &FloatRegionComparer::_biggerThanMaxValueActions)
        .Field("_smallerThanMinValueActions", &FloatRegionComparer::_smallerThanMinValueActions)
        .Field("_debugLog", &FloatRegionComparer::_debugLog);
}

void FloatRegionComparer::ExecuteActions(float value, Ref<Component> /*owner*/) const {
    // If min exceeds max, nothing lies between and the test against max comes first: with min 5
    // and max 2, a value of 3 counts as above. NaN fails all three tests and invokes nothing.
    if (value >= min && value <= max) {
        _betweenValuesActions.Invoke();
    } else if (value > max) {
        _biggerThanMaxValueActions.Invoke();
    } else if (value < min) {
        _smallerThanMinValueActions.Invoke();
    }
}

void FloatActions::Describe(Type<FloatActions>& type) {
    type.Field("_floatVariable", &FloatActions::_floatVariable)
        .Field("_floatRegions", &FloatActions::_floatRegions)
        .Field("_dispatchOnChange", &FloatActions::_dispatchOnChange)
        .Field("_dispatchOnEnable", &FloatActions::_dispatchOnEnable)
        .Field("_debugLog", &FloatActions::_debugLog)
        .Operation("ExecuteActions", &FloatActions::ExecuteActions)
        .Operation("CreateComparer", &FloatActions::CreateComparer);
}

// The variable is read anew for each range, so a handler that changes it affects what the later
// ranges compare.
void FloatActions::ExecuteActions() {
    // A copy, since a handler may add a range.
    for (const auto& region : std::vector(_floatRegions)) region.ExecuteActions(_floatVariable->Value(), this);
}

void FloatActions::CreateComparer(float targetValue, float threshold) {
    // A target of 10 with a threshold of 0.5 gives 9.5 to 10.5. A negative threshold gives a range
    // that no value lies in.
    _floatRegions.push_back({.min = targetValue - threshold, .max = targetValue + threshold});
}

void FloatActions::OnEnable() {
    if (_dispatchOnEnable) ExecuteActions();
    // Those actions may have switched this component off, or off and on again.
    OnDisable();
    // A nested OnEnable may already have added the handler; with that one removed, this leaves a
    // single registration.
    if (_dispatchOnChange && IsActiveAndEnabled())
        _floatVariable->OnValueChanged.Add(this, &FloatActions::ExecuteActions);
}

void FloatActions::OnDisable() {
    if (_floatVariable) _floatVariable->OnValueChanged.Remove(this, &FloatActions::ExecuteActions);
}

} // namespace Zelvo::Utils::ScriptableVariables
