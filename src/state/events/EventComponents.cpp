#include "state/events/EventComponents.h"

namespace Zelvo::Utils::ScriptableEvents {

void ScriptableEventTransmitter::Describe(Type<ScriptableEventTransmitter>& type) {
    type.Field("scriptableEvents", &ScriptableEventTransmitter::scriptableEvents)
        .Operation("Transmit", &ScriptableEventTransmitter::Transmit);
}

void ScriptableEventTransmitter::Transmit() {
    for (const auto& channel : std::vector(scriptableEvents)) channel->Raise(Owner());
}

void ScriptableEventChecker::Describe(Type<ScriptableEventChecker>& type) {
    type.Field("eventsOutcome", &ScriptableEventChecker::eventsOutcome)
        .Field("scriptableEvents", &ScriptableEventChecker::scriptableEvents);
}

void ScriptableEventChecker::OnCreate() {
    if (std::ranges::all_of(scriptableEvents, &ScriptableEvent::EventRaised)) eventsOutcome.Invoke();
}

void ScriptableEventListenerChecker::Describe(Type<ScriptableEventListenerChecker>& type) {
    using Self = ScriptableEventListenerChecker;
    type.Field("_listener", &Self::_listener)
        .Field("_hasBeenRaised", &Self::_hasBeenRaised)
        .Field("_hasNotBeenRaised", &Self::_hasNotBeenRaised)
        .Operation("CheckListenerStatus", &Self::CheckListenerStatus);
}

void ScriptableEventActions::Describe(Type<ScriptableEventActions>& type) {
    type.Field("_scriptableEvent", &ScriptableEventActions::_scriptableEvent)
        .Field("_raisedActions", &ScriptableEventActions::_raisedActions)
        .Field("_notRaisedActions", &ScriptableEventActions::_notRaisedActions)
        .Operation("ExecuteActions", &ScriptableEventActions::ExecuteActions);
}

} // namespace Zelvo::Utils::ScriptableEvents
