/*
 * Hands the type registry the relays that raise scene events.
 */
#include "state/registration/Topics.h"
#include "state/relays/EventExecution.h"
#include "state/relays/LifeCycleRelays.h"
#include "state/relays/PlatformEvents.h"
#include "state/relays/SupersededRelays.h"

namespace Zelvo::State {

void RegisterRelays(TypeRegistry& types) {
    using namespace Utils::SceneEvents;
    // TracedRelay is not listed, as the kinds built on it bring in its description themselves.
    types.Add<SceneEventOnCreate, SceneEventOnEnable, SceneEventOnDisable, SceneEventOnDestroy, SceneEventStart,
              SceneEventOnUpdate, SceneEventAfterUpdate, AppStateEvents>();
    types.Add<EventExecution, EventExecutionDebug>();
    types.Add<SceneEventManual, EventDelayer, RandomExecution, SequentialExecution>();
    // The templates behind these kinds, such as InBuild and EventsOn, are not listed either.
    types.Add<PlatformEvents, AndroidEvents, AndroidBuildEvents, AndroidEditorEvents, WindowsEvents, WindowsBuildEvents,
              WindowsEditorEvents, BuildEvents, EditorEvents>();
}

} // namespace Zelvo::State
