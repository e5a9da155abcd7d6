#include "training/RegisterTypes.h"

#include "training/wiring/FileExistsActions.h"
#include "training/wiring/ForceApplier.h"
#include "training/wiring/SmallActions.h"
#include "training/wiring/SmallRelays.h"

namespace Zelvo::Training {

void RegisterWiringTypes(TypeRegistry& types) {
    using namespace Utils;
    types.Add<SceneEventOnStart, EventOnEnable, ExecuteEventButton, Switch, StandaloneBuildEvents>();
    types.Add<DisableOnStart, CloneSuffixRemover, BrowserOpener, CameraClearFlagsSetter>();
    types.Add<IO::FileExistsActions, Physics::ForceApplier>();
}

} // namespace Zelvo::Training
