/*
 * Listens to a sequencer and passes its start and stop on as scene events, writing a log line
 * before each.
 */
#include "training/animation/TimelineEvents.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Animation {

void TimelineEvents::Describe(Type<TimelineEvents>& type) {
    type.Field("_timeline", &TimelineEvents::_timeline)
        .Field("_onTimelineStarted", &TimelineEvents::_onTimelineStarted)
        .Field("_onTimelineFinished", &TimelineEvents::_onTimelineFinished);
}

void TimelineEvents::OnCreate() {
    // Listeners are attached once, at creation, so a timeline assigned later is not followed.
    if (!_timeline) return;
    _timeline->OnPlayed.Add(this, &TimelineEvents::HandlePlayed);
    _timeline->OnStopped.Add(this, &TimelineEvents::HandleStopped);
}

void TimelineEvents::HandlePlayed() {
    DebugManager::Log(fmt::format("Timeline {} started", _timeline->Name()));
    _onTimelineStarted.Invoke();
}

// Answers each OnStopped. Nothing here checks that the timeline has reached its end, although the
// log says finished.
void TimelineEvents::HandleStopped() {
    DebugManager::Log(fmt::format("Timeline {} finished", _timeline->Name()));
    _onTimelineFinished.Invoke();
}

} // namespace Zelvo::Utils::Animation
