/*
 * Adds the timers, the event loops, their helper components and the date checker to the registry
 * that the caller passes in.
 */
#include "training/RegisterTypes.h"

#include "training/timers/DateChecker.h"
#include "training/timers/SceneEventLoop.h"
#include "training/timers/TimerAids.h"
#include "training/timers/TimerComponents.h"

namespace Zelvo::Training {

void RegisterTimerTypes(TypeRegistry& types) {
    using namespace Utils::Timers;
    types.Add<Timer, BackwardTimer, CountdownTimerComponent, CountupTimerComponent>();
    types.Add<CountdownTimer, GenericTimer, IntVariableTimer, SceneEventLoop, SceneEventLoopEnhanced>();
    types.Add<PauseSimulation, SetTimerToVariable, SetGenericTimerToVariable, IUBroadcastSystem>();
    // The full name is needed because DateChecker belongs to a different top-level namespace from
    // the other timers.
    types.Add<ZelvoXRLibrarySubmodule::Utils::Time::DateChecker>();
}

} // namespace Zelvo::Training
