/*
 * Fixes the item type of each concrete set; only the set of bools adds operations to those of
 * RuntimeSetOf.
 */
#pragma once

#include "state/sets/RuntimeSet.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::RuntimeSets {

class AssetObjectRuntimeSet : public RuntimeSetOf<Asset> {};
class ScriptableVariableRuntimeSet : public RuntimeSetOf<ScriptableVariable> {};
class StringVariableRuntimeSet : public RuntimeSetOf<StringVariable> {};

/// A checklist.
class BoolVariableRuntimeSet : public RuntimeSetOf<BoolVariable> {
public:
    static void Describe(Type<BoolVariableRuntimeSet>& type);

    // Uses each variable's ordinary setter, not the forced one of SetAllWithoutNotify.
    void SetAll(bool value);
    /// Also unlocks each variable.
    void SetAllWithoutNotify(bool value);
};

} // namespace Zelvo::Utils::RuntimeSets
