/*
 * Hands the type registry the action, modifier, resolver and extractor types, one call to a group.
 */
#include "state/actions/BoolActions.h"
#include "state/actions/BoolVariableGroup.h"
#include "state/actions/ComparisonActions.h"
#include "state/actions/EnumActions.h"
#include "state/actions/FloatActions.h"
#include "state/actions/ValueModulator.h"
#include "state/actions/VariableModifiers.h"
#include "state/members/GenericDependencyResolver.h"
#include "state/members/GenericValueExtractor.h"
#include "state/registration/Topics.h"

namespace Zelvo::State {

// The using directive shortens the names from Modifiers, while those in Utils keep their prefix. A
// new type has to be added to one of these lists as well, or this function does not register it.
void RegisterActions(TypeRegistry& types) {
    using namespace Modifiers;
    types.Add<BoolActions, BoolVariableActions, EnumActions, IntActions, IntVariableActions, FloatVariableActions,
              StringActions, FloatActions>();
    types.Add<BoolSetter, ScriptableVariableCopy, SliderToIntVariable, Utils::ValueModulator,
              Utils::BoolVariableGroup>();
    types.Add<FloatDependencyResolver, MaterialDependencyResolver, TransformDependencyResolver>();
    types.Add<BoolValueExtractor, IntValueExtractor, FloatValueExtractor>();
}

} // namespace Zelvo::State
