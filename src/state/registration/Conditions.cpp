/*
 * Hands the type registry the condition types and the components that check them.
 */
#include "state/conditions/ConditionAssets.h"
#include "state/conditions/ScriptableVariablesChecker.h"
#include "state/conditions/embedded/ConditionHolders.h"
#include "state/conditions/embedded/TypedConditions.h"
#include "state/registration/Topics.h"

namespace Zelvo::State {

void RegisterConditions(TypeRegistry& types) {
    // BoolCondition here and BoolVariableCondition in the next call are separate types, and so are
    // the other pairs with such names. Take care to extend the right list.
    types.Add<VariableCondition, BoolCondition, IntCondition, FloatCondition, StringCondition, TransformCondition,
              Vector3Condition, EventCondition, MultipleCondition, ConditionChecker>();
    // StringListCondition and AssetObjectVariableCondition have no counterpart in the call above.
    types.Add<ScriptableVariableCondition, BoolVariableCondition, FloatVariableCondition, IntVariableCondition,
              StringVariableCondition, StringListCondition, TransformVariableCondition, Vector3VariableCondition,
              AssetObjectVariableCondition, EventVariableCondition, MultipleVariableCondition>();
    types.Add<VariableConditionsBehaviour, VariableConditionsObject, VariableConditionsChecker,
              ScriptableVariablesChecker>();
}

} // namespace Zelvo::State
