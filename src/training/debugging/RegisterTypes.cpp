/*
 * Registers the three debugging components in a single call on the registry that the caller passes
 * in.
 */
#include "training/RegisterTypes.h"

#include "training/debugging/CircumferenceEvaluator.h"
#include "training/debugging/DebugContact.h"
#include "training/debugging/TimeScaleControl.h"

namespace Zelvo::Training {

void RegisterDebuggingTypes(TypeRegistry& types) {
    types.Add<Utils::CircumferenceEvaluator, Utils::DebugContact, Utils::Debugging::TimeScaleControl>();
}

} // namespace Zelvo::Training
