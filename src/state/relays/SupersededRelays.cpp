/*
 * Raises events by hand, after a delay or as a random selection. EventDelayer starts a routine for
 * each entry, so delays overlap rather than add up.
 */
#include "state/relays/SupersededRelays.h"

namespace Zelvo::Utils::SceneEvents {

void SceneEventManual::Describe(Type<SceneEventManual>& type) {
    type.Field("_manualEvent", &SceneEventManual::_manualEvent)
        .Operation("RaiseManualEvent", &SceneEventManual::RaiseManualEvent);
}

// Not the EventOnDelay nested in EventExecution, which has guards as well.
void EventOnDelay::Describe(Type<EventOnDelay>& type) {
    type.Field("secondsDelay", &EventOnDelay::secondsDelay).Field("sceneEvent", &EventOnDelay::sceneEvent);
}

void EventDelayer::Describe(Type<EventDelayer>& type) {
    type.Field("events", &EventDelayer::events)
        .Operation("InvokeEvent", &EventDelayer::InvokeEvent)
        .Operation("InvokeAllEvents", &EventDelayer::InvokeAllEvents);
}

void EventDelayer::InvokeEvent(int index) {
    // An index outside the list is ignored. The enabled state is not asked here.
    if (index >= 0 && index < std::ssize(events)) StartRoutine(RaiseAfterDelay(index));
}

void EventDelayer::InvokeAllEvents() {
    for (int index = 0; index < std::ssize(events); ++index) InvokeEvent(index);
}

Routine EventDelayer::RaiseAfterDelay(std::size_t index) {
    co_await Seconds(events[index].secondsDelay);
    // The list may have changed during the wait, so at() checks the index again and throws if it
    // is gone.
    events.at(index).sceneEvent.Invoke();
}

void RandomExecution::Describe(Type<RandomExecution>& type) {
    type.Field("_events", &RandomExecution::_events)
        .Operation("ExecuteRandom", Overload<int>(&RandomExecution::ExecuteRandom))
        .Operation("ExecuteRandom", Overload<Ref<IntVariable>>(&RandomExecution::ExecuteRandom));
}

void RandomExecution::ExecuteRandom(int eventQuantity) {
    // Shuffles a copy, which leaves _events in its order.
    std::vector<SceneEvent<>> shuffled = _events;
    App().GetRandom().Shuffle(shuffled);
    // No event is drawn twice: asking for 5 out of 3 raises 3, and zero or less raises none.
    for (int i = 0; i < eventQuantity && i < std::ssize(shuffled); ++i) shuffled[i].Invoke();
}

} // namespace Zelvo::Utils::SceneEvents
