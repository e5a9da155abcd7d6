#include "state/RegisterTypes.h"

#include "state/logging/DebugManager.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/FloatVariable.h"
#include "state/variables/IntVariable.h"
#include "state/variables/ObjectVariables.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::State {

void RegisterTypes(TypeRegistry& types) {
    using namespace Utils;
    using namespace Utils::ScriptableVariables;

    types.Add<DebugSettings, DebugConfigurator>();
    types.BeforeFirstScene(&DebugManager::SetSettings);

    types.Add<BoolVariable, IntVariable, FloatVariable, StringVariable, AssetObjectVariable, ObjectList>();
}

} // namespace Zelvo::State
