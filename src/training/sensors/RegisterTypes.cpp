/*
 * Adds the sensor components to the type registry. RegexChecker is abstract and cannot be created,
 * so its two concrete subclasses stand in the list.
 */
#include "training/RegisterTypes.h"

#include "training/sensors/ActivationWatcher.h"
#include "training/sensors/RegexChecker.h"
#include "training/sensors/ScriptableVariableTag.h"
#include "training/sensors/Sensor.h"

namespace Zelvo::Training {

void RegisterSensorTypes(TypeRegistry& types) {
    using namespace Utils;
    types.Add<Sensor, ActivationWatcher, ScriptableVariableTag, RegexCheckerStringVariable,
              RegexCheckerTextInputField>();
}

} // namespace Zelvo::Training
