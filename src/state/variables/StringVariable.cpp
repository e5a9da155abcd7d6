/*
 * Registers the text operations by name; both end in an ordinary write, so a lock or an unchanged
 * text stops them.
 */
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

void StringVariable::Describe(Type<StringVariable>& type) {
    type.Base<ScriptableVariableOf<OptionalText>>()
        .Operation("SetVariableValueAsAssetName", &StringVariable::SetVariableValueAsAssetName)
        .Operation("CopyVariableValueFrom", &StringVariable::CopyVariableValueFrom);
}

} // namespace Zelvo::Utils::ScriptableVariables
