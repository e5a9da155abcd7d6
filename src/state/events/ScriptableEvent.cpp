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

namespace {

/// A listener as the list keeps it: the interface itself, and its object's lifetime.
Listener AsListener(IScriptableEventListener& listener, Lifetime lifetime) {
    return {lifetime, &listener, {}, nullptr};
}

/// Writes over a log, keeping the room of its name.
void Assign(ScriptableEventLog& log, Ref<Object> object, ScriptableEventLog::Event_User role) {
    if (object) {
        log.sceneObjectName = object->Name();
    } else {
        log.sceneObjectName = "anonym";
    }
    log.sceneObjectReference = object;
    log.event_User = role;
}

} // namespace

void ScriptableEvent::Raise(Ref<Object> sender) {
    if (_debugToConsole) DebugManager::Log("===Scriptable Event [" + Name() + "] Raised===");
    AddNewRecord(sender, Event_User::SENDER);
    eventRaised = true;
    timesRaised = WrappingAdd(timesRaised, 1);
    // Those who were registered when it began. Whoever comes or goes while it is delivered changes the channel's list,
    // which then stops sharing its array with this copy.
    const ListenerList registered = listeners;
    for (const Listener& listener : registered.Items()) {
        if (listener.lifetime.IsAlive()) {
            Deliver(*static_cast<IScriptableEventListener*>(listener.target), listener.lifetime, sender);
        }
    }
}

void ScriptableEvent::RegisterListener(Ref<IScriptableEventListener> listener) {
    const Lifetime lifetime = listener.GetLifetime();
    if (_listenersDebug.contains(lifetime)) return;
    _listenersDebug.emplace(lifetime, Registered{&*listener, listener->MySceneObject()});
    listeners.Add(AsListener(*listener, lifetime));
}

void ScriptableEvent::UnregisterListener(Ref<IScriptableEventListener> listener) {
    const auto found = _listenersDebug.find(listener.GetLifetime());
    if (found == _listenersDebug.end()) return;
    listeners.RemoveEvery(AsListener(*found->second.listener, found->first));
    _listenersDebug.erase(found);
}

std::vector<ScriptableEventRecord> ScriptableEvent::HistoricRecord() const {
    // The date of each raise is that of the clock now, less the time since: exact on a steered clock, and on the
    // system's, the wall time of the raise unless the wall clock was set since.
    const Clock& clock = App().GetClock();
    const DateTime now = clock.Now();
    const double uptime = clock.Uptime();
    std::vector<ScriptableEventRecord> records;
    records.reserve(historicRecord.size());
    for (std::size_t i = 0; i < historicRecord.size(); ++i) {
        const Raised& raised = historicRecord[(_oldestRecord + i) % historicRecord.size()];
        const DateTime date = now - TimeSpan::FromSeconds(uptime - raised.uptime);
        records.push_back({fmt::format("{}:{}:{}:{}", date.Hour(), date.Minute(), date.Second(), date.Millisecond()),
                           raised.logList});
    }
    return records;
}

std::vector<Ref<SceneObject>> ScriptableEvent::ListenersDebug() const {
    std::vector<Ref<SceneObject>> objects;
    for (const Listener& listener : listeners.Items()) {
        if (const auto found = _listenersDebug.find(listener.lifetime); found != _listenersDebug.end()) {
            objects.push_back(found->second.sceneObject);
        }
    }
    return objects;
}

void ScriptableEvent::AddToLastRecord(Ref<Object> object, Event_User role) {
    if (historicRecord.empty()) return;
    const std::size_t newest = (_oldestRecord + historicRecord.size() - 1) % historicRecord.size();
    historicRecord[newest].logList.emplace_back(object, role);
}

void ScriptableEvent::Clean() {
    eventRaised = false;
    timesRaised = 0;
    historicRecord.clear();
    _oldestRecord = 0;
}

void ScriptableEvent::OnEnable() {
    Clean();
    if (!persistBetweenScenes) App().Scenes().OnSceneLoaded.Add(this, &ScriptableEvent::Clean);
}

void ScriptableEvent::OnDisable() { App().Scenes().OnSceneLoaded.Remove(this, &ScriptableEvent::Clean); }

void ScriptableEvent::AddNewRecord(Ref<Object> object, Event_User role) {
    const double uptime = App().GetClock().Uptime();
    if (historicRecord.size() < MaxHistoricRecords) {
        historicRecord.push_back({uptime, {ScriptableEventLog(object, role)}});
        return;
    }
    // The oldest gives its place, and the room of its list and its sender's name.
    Raised& oldest = historicRecord[std::exchange(_oldestRecord, (_oldestRecord + 1) % MaxHistoricRecords)];
    oldest.uptime = uptime;
    oldest.logList.erase(oldest.logList.begin() + 1, oldest.logList.end());
    Assign(oldest.logList.front(), object, role);
}

void ScriptableEvent::Deliver(IScriptableEventListener& listener, Lifetime lifetime, Ref<Object> sender) {
    try {
        listener.OnEventRaised(this, sender);
    } catch (const std::exception& error) {
        ReportFailure(dynamic_cast<Object*>(lifetime.Subject()), error.what());
    } catch (...) {
        ReportFailure(dynamic_cast<Object*>(lifetime.Subject()), "Unknown exception");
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
