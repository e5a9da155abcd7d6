/*
 * Logs a line when a bool condition is constructed; ComparisonOn supplies the rest.
 */
#include "state/conditions/embedded/TypedConditions.h"

namespace Zelvo::Utils::ScriptableVariables {

BoolVariableCondition::BoolVariableCondition() { DebugManager::Log("ScriptableVariableBoolCondition created"); }

} // namespace Zelvo::Utils::ScriptableVariables
