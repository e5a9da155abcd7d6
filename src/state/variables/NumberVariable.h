#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// What IntVariable and FloatVariable share: bounds for a random value, which do not clamp other writes.
template <class T>
class NumberVariable : public ScriptableVariableOf<T> {
public:
    static void Describe(Type<NumberVariable>& type) {
        type.template Base<ScriptableVariableOf<T>>()
            .Field("minValue", &NumberVariable::minValue)
            .Field("maxValue", &NumberVariable::maxValue)
            .Operation("SetRandomMinInclusiveValue", &NumberVariable::SetRandomMinInclusiveValue)
            .Operation("SetRandomMaxInclusiveValue", &NumberVariable::SetRandomMaxInclusiveValue)
            .Operation("CopyVariableValueFrom", &NumberVariable::CopyVariableValueFrom);
    }

    void SetRandomMinInclusiveValue(T min) { minValue = min; }
    void SetRandomMaxInclusiveValue(T max) { maxValue = max; }
    void CopyVariableValueFrom(Ref<NumberVariable> variable) { this->SetValue(variable->Value()); }

    T minValue = 0, maxValue = 0;

protected:
    /// Warns, in the caller's name, when the bounds leave nothing to draw from.
    bool CheckRandomRange(DebugManager::Caller caller = {}) const {
        if (!(minValue >= maxValue)) return true;
        DebugManager::LogWarning(
            fmt::format("SetRandomValue: minValue ({}) >= maxValue ({}). Cannot generate a valid range.",
                        ToText(minValue), ToText(maxValue)),
            this, caller);
        return false;
    }
};

} // namespace Zelvo::Utils::ScriptableVariables
