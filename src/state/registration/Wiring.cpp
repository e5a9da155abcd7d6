/*
 * Hands the type registry the scriptable events and the components that listen to events or
 * variables.
 */
#include "state/events/EventComponents.h"
#include "state/listeners/VariableListener.h"
#include "state/listeners/VariableStableInTimeChecker.h"
#include "state/listeners/VariableValueChangeListener.h"
#include "state/registration/Topics.h"

namespace Zelvo::State {

void RegisterWiring(TypeRegistry& types) {
    types.Add<ScriptableEvent, ScriptableEventListener, ScriptableEventListenerChecker, ScriptableEventChecker,
              ScriptableEventTransmitter, ScriptableEventActions>();
    // The last three are not tied to one value type by name, unlike the eight before them.
    // VariableStableInTimeChecker needs its Utils prefix here.
    types.Add<BoolVariableListener, FloatVariableListener, IntVariableListener, MaterialVariableListener,
              MeshVariableListener, StringVariableListener, TransformVariableListener, Vector3VariableListener,
              VariableValueChangeListener, VariableLockedChangeListener, Utils::VariableStableInTimeChecker>();
}

} // namespace Zelvo::State
