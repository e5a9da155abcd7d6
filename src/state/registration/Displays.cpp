/*
 * Hands the type registry the types that show variables as text, and the two inspector canvases,
 * which need their Runtime prefix here.
 */
#include "state/displays/DateToStringVariable.h"
#include "state/displays/InspectorCanvases.h"
#include "state/displays/ScriptableVariableToText.h"
#include "state/registration/Topics.h"

namespace Zelvo::State {

void RegisterDisplays(TypeRegistry& types) {
    types.Add<IntVariableToText, StringVariableToText, FloatVariableToText, FloatVariableToTimeText,
              DateToStringVariable>();
    types.Add<Runtime::ScriptableEventInspectorCanvas, Runtime::VariableInspectorCanvas>();
}

} // namespace Zelvo::State
