/*
 * Logs a line when a float condition is constructed; FloatComparison supplies the rest.
 */
#include "state/conditions/embedded/TypedConditions.h"

namespace Zelvo::Utils::ScriptableVariables {

FloatVariableCondition::FloatVariableCondition() { DebugManager::Log("ScriptableVariableFloatCondition created"); }

} // namespace Zelvo::Utils::ScriptableVariables
