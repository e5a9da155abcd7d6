#include "state/events/ScriptableEventListener.h"

namespace Zelvo::Utils::ScriptableEvents {

void ScriptableEventListener::Describe(Type<ScriptableEventListener>& type) {
    using Self = ScriptableEventListener;
    type.Field("scriptableEvents", &Self::scriptableEvents)
        .Field("outcomeDelay", &Self::outcomeDelay)
        .Field("conditions_type", &Self::conditions_type)
        .Field("unlimitedOutcome", &Self::unlimitedOutcome)
        .Field("keepListeningIfDisabled", &Self::keepListeningIfDisabled)
        .Field("eventsOutcome", &Self::eventsOutcome)
        .Field("_debugLog", &Self::_debugLog);
}

void ScriptableEventListener::OnEventRaised(Ref<ScriptableEvent> scriptableEvent, Ref<Object>) {
    if (outcomeFired && !unlimitedOutcome) return;
    if (bool* wasRaised = listenerConditionsState.Find(scriptableEvent)) {
        *wasRaised = true;
        fulfilledConditions.push_back(scriptableEvent);
        scriptableEvent->AddToLastRecord(Owner(), ScriptableEvent::Event_User::RECEIVER);
    }
    if (!IsCompleted()) return;

    // Settled first, because the outcome may raise one of these very channels.
    outcomeFired = true;
    if (unlimitedOutcome) Reset();
    if (outcomeDelay > 0) {
        CallAfter(outcomeDelay, &ScriptableEventListener::FireOutcome);
    } else {
        FireOutcome();
    }
    if (unlimitedOutcome) Reset(); // what the outcome raised is no part of the next round
}

void ScriptableEventListener::OnEnable() {
    for (const auto& channel : scriptableEvents) channel->RegisterListener(this);
}

void ScriptableEventListener::OnDisable() {
    if (!keepListeningIfDisabled) StopListening();
}

void ScriptableEventListener::Reset() {
    fulfilledConditions.clear();
    listenerConditionsState.Clear();
    for (const auto& channel : scriptableEvents) listenerConditionsState.Set(channel, false);
}

bool ScriptableEventListener::IsCompleted() const {
    const auto wasRaised = [](const auto& entry) { return entry.second; };
    switch (conditions_type) {
    case CONDITIONS_TYPE::ALL: return std::ranges::all_of(listenerConditionsState, wasRaised);
    case CONDITIONS_TYPE::ANY: return std::ranges::any_of(listenerConditionsState, wasRaised);
    case CONDITIONS_TYPE::ALL_IN_ORDER:
        return std::ranges::search(fulfilledConditions, scriptableEvents).size() == scriptableEvents.size();
    }
    return false;
}

void ScriptableEventListener::StopListening() {
    for (const auto& channel : scriptableEvents) {
        if (channel) channel->UnregisterListener(this);
    }
}

} // namespace Zelvo::Utils::ScriptableEvents
