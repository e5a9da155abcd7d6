/*
 * Registers the bool operations by name, on top of those that the base ScriptableVariableOf<bool>
 * registers for itself.
 */
#include "state/variables/BoolVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

void BoolVariable::Describe(Type<BoolVariable>& type) {
    type.Base<ScriptableVariableOf<bool>>()
        .Operation("Switch", &BoolVariable::Switch)
        .Operation("Randomize", &BoolVariable::Randomize)
        .Operation("CopyVariableValueFrom", &BoolVariable::CopyVariableValueFrom);
}

} // namespace Zelvo::Utils::ScriptableVariables
