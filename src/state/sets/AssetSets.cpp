/*
 * Passes one bool to every variable held by a checklist, in list order.
 */
#include "state/sets/AssetSets.h"

namespace Zelvo::Utils::RuntimeSets {

void BoolVariableRuntimeSet::Describe(Type<BoolVariableRuntimeSet>& type) {
    type.Base<RuntimeSetOf<BoolVariable>>()
        .Operation("SetAll", &BoolVariableRuntimeSet::SetAll)
        .Operation("SetAllWithoutNotify", &BoolVariableRuntimeSet::SetAllWithoutNotify);
}

void BoolVariableRuntimeSet::SetAll(bool value) {
    // Walks a copy, since a listener of a changed variable may add to or remove from this set
    // during the loop.
    for (const auto& variable : ItemList(_items)) variable->SetValue(value);
}

void BoolVariableRuntimeSet::SetAllWithoutNotify(bool value) {
    for (const auto& variable : ItemList(_items)) variable->ForceValueWithoutNotify(value);
}

} // namespace Zelvo::Utils::RuntimeSets
