/*
 * Registers the float operations and draws a random value between the bounds kept by
 * NumberVariable.
 */
#include "state/variables/FloatVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

void FloatVariable::Describe(Type<FloatVariable>& type) {
    // ModifyValueBy has two overloads, so Overload must name the parameter type to pick which
    // address is meant.
    type.Base<NumberVariable<float>>()
        .Operation("ModifyValueBy", Overload<float>(&FloatVariable::ModifyValueBy))
        .Operation("ModifyValueBy", Overload<Ref<FloatVariable>>(&FloatVariable::ModifyValueBy))
        .Operation("SetValuePercentage", &FloatVariable::SetValuePercentage)
        .Operation("SetRandomValue", &FloatVariable::SetRandomValue);
}

void FloatVariable::SetRandomValue() {
    // Equal bounds, such as the initial 0 and 0, get a warning and leave the value as it was.
    if (CheckRandomRange()) SetValue(App().GetRandom().Range(minValue, maxValue));
}

} // namespace Zelvo::Utils::ScriptableVariables
