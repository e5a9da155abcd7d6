#include "state/events/ScriptableEvent.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::ScriptableEvents {

void ScriptableEvent::Describe(Type<ScriptableEvent>& type) {
    type.Field("persistBetweenScenes", &ScriptableEvent::persistBetweenScenes)
        .Field("_debugToConsole", &ScriptableEvent::_debugToConsole)
        .Property("EventRaised", &ScriptableEvent::EventRaised)
        .Property("TimesRaised", &ScriptableEvent::TimesRaised)
        .Operation("Raise", &ScriptableEvent::Raise)
        .Operation("Raise", [](ScriptableEvent& channel) { channel.Raise(nullptr); });
}

void ScriptableEvent::Raise(Ref<Object> sender) {
    if (_debugToConsole) DebugManager::Log("===Scriptable Event [" + Name() + "] Raised===");
    AddNewRecord(sender, Event_User::SENDER);
    eventRaised = true;
    timesRaised = WrappingAdd(timesRaised, 1);
    for (const auto& listener : std::vector(listeners)) {
        if (listener) Deliver(listener, sender);
    }
}

void ScriptableEvent::RegisterListener(Ref<IScriptableEventListener> listener) {
    if (std::ranges::find(listeners, listener) != listeners.end()) return;
    _listenersDebug.push_back(listener->MySceneObject());
    listeners.push_back(listener);
}

void ScriptableEvent::UnregisterListener(Ref<IScriptableEventListener> listener) {
    const auto found = std::ranges::find(listeners, listener);
    if (found == listeners.end()) return;
    _listenersDebug.erase(_listenersDebug.begin() + (found - listeners.begin()));
    listeners.erase(found);
}

void ScriptableEvent::AddToLastRecord(Ref<Object> object, Event_User role) {
    if (!historicRecord.empty()) historicRecord.back().logList.emplace_back(object, role);
}

void ScriptableEvent::Clean() {
    eventRaised = false;
    timesRaised = 0;
    historicRecord.clear();
}

void ScriptableEvent::OnEnable() {
    Clean();
    if (!persistBetweenScenes) App().Scenes().OnSceneLoaded.Add(this, &ScriptableEvent::Clean);
}

void ScriptableEvent::OnDisable() { App().Scenes().OnSceneLoaded.Remove(this, &ScriptableEvent::Clean); }

void ScriptableEvent::AddNewRecord(Ref<Object> object, Event_User role) {
    const DateTime now = App().GetClock().Now();
    if (historicRecord.size() == MaxHistoricRecords) historicRecord.pop_front();
    historicRecord.push_back({fmt::format("{}:{}:{}:{}", now.Hour(), now.Minute(), now.Second(), now.Millisecond()),
                              {ScriptableEventLog(object, role)}});
}

void ScriptableEvent::Deliver(Ref<IScriptableEventListener> listener, Ref<Object> sender) {
    try {
        listener->OnEventRaised(this, sender);
    } catch (const std::exception& error) {
        ReportFailure(listener.As<Object>(), error.what());
    } catch (...) {
        ReportFailure(listener.As<Object>(), "Unknown exception");
    }
}

void ScriptableEvent::ReportFailure(Ref<Object> listener, std::string_view message) const {
    const std::string name = NameOf(listener);
    // An exception carries no stack trace, so the listener's class is all that can be said of where it came from.
    Log::Error(
        fmt::format("[ScriptableEvent] Exception in listener {} while handling event [{}]: {}\nat {}.OnEventRaised",
                    name.empty() ? "unknown" : name, Name(), message,
                    listener ? listener->FullTypeName() : "IScriptableEventListener"),
        listener);
}

} // namespace Zelvo::Utils::ScriptableEvents
