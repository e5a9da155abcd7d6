/*
 * Answers whether a variable holds one of the listed assets, going through the entries in order
 * and stopping at the first match, whose events it raises before it returns.
 */
#include "state/conditions/embedded/TypedConditions.h"

namespace Zelvo::Utils::ScriptableVariables {

void AssetObjectReferenceWithEvent::Describe(Type<AssetObjectReferenceWithEvent>& type) {
    type.Field("_reference", &AssetObjectReferenceWithEvent::_reference)
        .Field("_equalEvent", &AssetObjectReferenceWithEvent::_equalEvent);
}

void AssetObjectVariableCondition::Describe(Type<AssetObjectVariableCondition>& type) {
    type.Base<ConditionOn>().Field("_referencesWithEvents", &AssetObjectVariableCondition::_referencesWithEvents);
}

AssetObjectVariableCondition::AssetObjectVariableCondition() {
    DebugManager::Log("AssetObjectVariableCondition created");
}

bool AssetObjectVariableCondition::IsSatisfied() {
    for (const AssetObjectReferenceWithEvent& entry : _referencesWithEvents) {
        if (entry._reference.Value() != variable->Value()) continue;
        // An asset listed twice raises the events of its earlier entry alone. Under Check, these
        // events come before OnConditionSatistied.
        for (const SceneEvent<>& event : entry._equalEvent) event.Invoke();
        return true;
    }
    return false;
}

} // namespace Zelvo::Utils::ScriptableVariables
