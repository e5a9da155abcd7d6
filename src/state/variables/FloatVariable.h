/*
 * Adds relative, percentage and random writes to a float variable, all ending in SetValue.
 */
#pragma once

#include "state/variables/NumberVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

class FloatVariable : public NumberVariable<float> {
public:
    static void Describe(Type<FloatVariable>& type);

    // Adding 0 leaves the value the same, so it raises no event.
    void ModifyValueBy(float value) { SetValue(Value() + value); }
    void ModifyValueBy(Ref<FloatVariable> value) { ModifyValueBy(value->Value()); }
    /// Writes 0 to 100 for 0 to 1.
    void SetValuePercentage(float normalizedValue) { SetValue(Clamp01(normalizedValue) * 100); }
    /// Both bounds included.
    void SetRandomValue();
};

} // namespace Zelvo::Utils::ScriptableVariables
