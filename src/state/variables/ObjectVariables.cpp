/*
 * Registers the copy between asset variables by name, next to the operations of its base type.
 */
#include "state/variables/ObjectVariables.h"

namespace Zelvo::Utils::ScriptableVariables {

void AssetObjectVariable::Describe(Type<AssetObjectVariable>& type) {
    type.Base<ScriptableVariableOf<Ref<Asset>>>().Operation("CopyVariableValueFrom",
                                                            &AssetObjectVariable::CopyVariableValueFrom);
}

} // namespace Zelvo::Utils::ScriptableVariables
