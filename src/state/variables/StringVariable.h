#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// None and the empty text are different values: a reset gives none.
class StringVariable : public ScriptableVariableOf<OptionalText> {
public:
    static void Describe(Type<StringVariable>& type);

    /// The value, with none as the empty text.
    std::string Text() const { return ToText(Value()); }

    void SetVariableValueAsAssetName() { SetValue(Name()); }
    void CopyVariableValueFrom(Ref<StringVariable> variable) { SetValue(variable->Value()); }
};

} // namespace Zelvo::Utils::ScriptableVariables
