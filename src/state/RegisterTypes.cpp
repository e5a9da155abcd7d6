#include "state/RegisterTypes.h"

#include "engine/graphics/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"
#include "state/flags/FlagChecker.h"
#include "state/flags/GadgetTag.h"
#include "state/logging/BufferedFileLogger.h"
#include "state/logging/ScriptableConsoleLog.h"
#include "state/logging/ZelvoComponentLogger.h"
#include "state/logging/ZelvoDebug.h"
#include "state/pause/PausableManager.h"
#include "state/registration/Topics.h"

namespace Zelvo::State {

void RegisterTypes(TypeRegistry& types) {
    using namespace Utils;

    RegisterGraphicsTypes(types);
    RegisterUiTypes(types);

    types.Add<DebugSettings, DebugConfigurator, ScriptableConsoleLog, BufferedFileLogger>();
    types.Add<Logging::LogTypeConfiguration, Logging::ZelvoComponentLogger>();
    types.BeforeFirstScene(&DebugManager::SetSettings);
    types.AfterFirstScene(&ZelvoDebug::OnLoad);

    types.Add<GadgetTag, BoolFlag, BoolVariableFlag, EnvironmentFlags, BuildFlags, PausableManager>();

    RegisterVariables(types);
    RegisterConditions(types);
    RegisterSetsAndPlugins(types);
    RegisterWiring(types);
    RegisterRelays(types);
    RegisterActions(types);
    RegisterDisplays(types);
}

} // namespace Zelvo::State
