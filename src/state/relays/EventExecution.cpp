/*
 * Raises entries of a list by index, in list order or at random, at once or after a delay.
 * InvokeEvent checks the enabled state, the range and the entry's flags before it calls Begin,
 * while InvokeAllEventsRandom calls Begin directly. Begin raises the entry or starts a routine,
 * which keeps the index and looks the entry up again later.
 */
#include "state/relays/EventExecution.h"

#include <numeric>

namespace Zelvo::Utils::SceneEvents {

void EventExecution::EventOnDelay::Describe(Type<EventOnDelay>& type) {
    type.Field("secondsDelay", &EventOnDelay::secondsDelay)
        .Field("flagCheckers", &EventOnDelay::flagCheckers)
        .Field("sceneEvent", &EventOnDelay::sceneEvent)
        .Field("_debugLog", &EventOnDelay::_debugLog);
}

// Overload picks one of the two methods named InvokeRandomEvent, whose address would be ambiguous
// without it.
void EventExecution::Describe(Type<EventExecution>& type) {
    using Self = EventExecution;
    type.Field("_events", &Self::_events)
        .Field("logEvents", &Self::logEvents)
        .Field("_lastRandomEventIndex", &Self::_lastRandomEventIndex)
        .Property("IsPaused", &Self::IsPaused, &Self::SetIsPaused)
        .Operation("InvokeEvent", &Self::InvokeEvent)
        .Operation("InvokeAllEvents", &Self::InvokeAllEvents)
        .Operation("InvokeAllEventsRandom", &Self::InvokeAllEventsRandom)
        .Operation("InvokeRandomEvent", Overload<>(&Self::InvokeRandomEvent))
        .Operation("InvokeRandomEvent", Overload<bool>(&Self::InvokeRandomEvent))
        .Operation("InvokeRandomAndDifferentEvent", &Self::InvokeRandomAndDifferentEvent)
        .Operation("PauseObject", &Self::PauseObject)
        .Operation("ResumeObject", &Self::ResumeObject);
}

void EventExecution::InvokeEvent(int index) {
    if (!IsEnabled() || index < 0 || index >= std::ssize(_events)) return;
    if (CheckFlagList(_events[index].flagCheckers)) Begin(index);
}

// The delays run side by side: with delays of 2, 0 and 1 seconds, the second entry is raised first
// and the first one last.
void EventExecution::InvokeAllEvents() {
    for (int index = 0; index < std::ssize(_events); ++index) InvokeEvent(index);
}

void EventExecution::InvokeAllEventsRandom() {
    if (!IsEnabled()) return;
    std::vector<std::size_t> order(_events.size());
    // Only indices are shuffled. The list keeps its order, so the index held by a waiting routine
    // still names the same entry.
    std::iota(order.begin(), order.end(), 0);
    App().GetRandom().Shuffle(order);
    for (const std::size_t index : order) Begin(index);
}

void EventExecution::InvokeRandomEvent(bool avoidRepetition) {
    if (_events.empty()) return;
    // With a single entry a repeat cannot be avoided, and the loop below would never end. The -1
    // matches no index, so the first draw is accepted.
    const int avoided = avoidRepetition && _events.size() > 1 ? _lastRandomEventIndex : -1;
    do {
        _lastRandomEventIndex = App().GetRandom().Index(_events.size());
    } while (_lastRandomEventIndex == avoided);
    InvokeEvent(_lastRandomEventIndex);
}

void EventExecution::RaiseEvent(const EventOnDelay& entry) {
    entry.sceneEvent.Invoke();
    if (logEvents) DebugManager::Log(Name() + " event executed");
}

bool EventExecution::CheckFlagList(const std::vector<Ref<FlagChecker>>& flagCheckers) {
    return std::ranges::all_of(flagCheckers, &FlagChecker::CheckFlag);
}

void EventExecution::Begin(std::size_t index) {
    const EventOnDelay& entry = _events.at(index);
    if (entry.secondsDelay == 0) {
        RaiseEvent(entry);
    } else {
        StartRoutine(RaiseAfter(entry.secondsDelay, index));
    }
}

Routine EventExecution::RaiseAfter(float seconds, std::size_t index) {
    for (float elapsed = 0; elapsed < seconds;) {
        // A paused frame is waited for but not counted. With frames of 0.2 and a delay of 0.5,
        // elapsed goes 0.2, 0.4, 0.6, and the event follows the third wait.
        if (!IsPaused()) elapsed += DeltaTime();
        co_await NextFrame();
    }
    // If the list has become too short during the delay, at() throws.
    if (IsEnabled()) RaiseEvent(_events.at(index));
}

// The operations use the EventExecution without checking that there is one, hence Requires.
void EventExecutionDebug::Describe(Type<EventExecutionDebug>& type) {
    using Self = EventExecutionDebug;
    type.Requires<EventExecution>()
        .Field("_debugExecuteIndex", &Self::_debugExecuteIndex)
        .Field("_logAllEvents", &Self::_logAllEvents)
        .Operation("UpdateLogValue", &Self::UpdateLogValue)
        .Operation("InvokeAllEvents", &Self::InvokeAllEvents)
        .Operation("InvokeDebugIndexEvent", &Self::InvokeDebugIndexEvent);
}

} // namespace Zelvo::Utils::SceneEvents
