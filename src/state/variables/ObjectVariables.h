/*
 * Defines variables that hold a reference to an asset or a shared list of objects.
 */
#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

class AssetObjectVariable : public ScriptableVariableOf<Ref<Asset>> {
public:
    static void Describe(Type<AssetObjectVariable>& type);

    void CopyVariableValueFrom(Ref<AssetObjectVariable> variable) { SetValue(variable->Value()); }
};

// Editing the held list is not a write to the variable, so it raises none of the variable's change
// events.
class ObjectList : public ScriptableVariableOf<SharedList<Ref<Object>>> {};

} // namespace Zelvo::Utils::ScriptableVariables
