#pragma once

#include "state/variables/NumberVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

class IntVariable : public NumberVariable<int> {
public:
    static void Describe(Type<IntVariable>& type);

    /// Wraps around.
    void ModifyValueBy(int value) { SetValue(WrappingAdd(Value(), value)); }
    /// Writes 0 to 100 for 0 to 1.
    void SetValuePercentage(float normalizedValue) { SetValue(RoundToInt(Clamp01(normalizedValue) * 100)); }
    /// Both bounds included.
    void SetRandomValue();
};

} // namespace Zelvo::Utils::ScriptableVariables
