/*
 * Registers the int operations and draws a random whole number between the bounds kept by
 * NumberVariable.
 */
#include "state/variables/IntVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

void IntVariable::Describe(Type<IntVariable>& type) {
    type.Base<NumberVariable<int>>()
        .Operation("ModifyValueBy", &IntVariable::ModifyValueBy)
        .Operation("SetValuePercentage", &IntVariable::SetValuePercentage)
        .Operation("SetRandomValue", &IntVariable::SetRandomValue);
}

void IntVariable::SetRandomValue() {
    // Bounds 1 and 3 can give 1, 2 or 3; bounds 3 and 3 warn and write nothing.
    if (CheckRandomRange()) SetValue(App().GetRandom().RangeInclusive(minValue, maxValue));
}

} // namespace Zelvo::Utils::ScriptableVariables
