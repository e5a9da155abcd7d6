#pragma once

#include "engine/Engine.h"

#include <unordered_map>

namespace Zelvo::Utils::ScriptableEvents {

class ScriptableEvent;

/// Whatever registers with a channel. It must also be Tracked, as components and assets are.
class IScriptableEventListener {
public:
    virtual ~IScriptableEventListener() = default;

    /// What stands for the listener when a channel is inspected; may be none.
    virtual Ref<SceneObject> MySceneObject() const = 0;
    /// `sender` may be none.
    virtual void OnEventRaised(Ref<ScriptableEvent> scriptableEvent, Ref<Object> sender) = 0;
};

/// One party to a raise.
struct ScriptableEventLog {
    enum class Event_User { SENDER, RECEIVER };

    ScriptableEventLog(Ref<Object> object, Event_User role)
        : sceneObjectName(object ? object->Name() : "anonym"), sceneObjectReference(object), event_User(role) {}

    std::string sceneObjectName;
    Ref<Object> sceneObjectReference;
    Event_User event_User;
};

/// One raise: its sender, then those who took it into account.
struct ScriptableEventRecord {
    std::string date; ///< Local time, as "9:5:7:42".
    std::vector<ScriptableEventLog> logList;
};

/// A channel that components raise and listen to without knowing each other. It counts and records its raises, and
/// forgets them at each scene load unless it persists. Main thread only.
///
/// Registering and leaving take constant time, amortised, however many listen; a raise copies nothing unless a
/// listener comes or goes while it is delivered, and its record is written into the place of the oldest once the
/// history is full, with its date made into text only when the history is read.
class ScriptableEvent : public Asset {
public:
    using Event_User = ScriptableEventLog::Event_User;

    /// The history keeps this many of the latest raises, so that a channel that persists and is raised for hours does
    /// not grow without end.
    static constexpr std::size_t MaxHistoricRecords = 1000;

    static void Describe(Type<ScriptableEvent>& type);

    /// Counts the raise, then calls those who were registered when it began. A listener's exception is logged.
    void Raise(Ref<Object> sender);

    /// A listener is held once, however often it registers.
    void RegisterListener(Ref<IScriptableEventListener> listener);
    void UnregisterListener(Ref<IScriptableEventListener> listener);

    bool EventRaised() const { return eventRaised; }
    int TimesRaised() const { return timesRaised; }
    /// Oldest first.
    std::vector<ScriptableEventRecord> HistoricRecord() const;
    /// The scene object of each registered listener, as it gave it when it registered, in the order of registration.
    std::vector<Ref<SceneObject>> ListenersDebug() const;
    /// Does nothing while there is no record.
    void AddToLastRecord(Ref<Object> object, Event_User role);
    /// Forgets the raises, but not the listeners.
    void Clean();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A raise as it is kept: the clock's uptime when it began, and its parties.
    struct Raised {
        double uptime;
        std::vector<ScriptableEventLog> logList;
    };
    /// What the channel knows of a registered listener besides its place in the list.
    struct Registered {
        IScriptableEventListener* listener;
        Ref<SceneObject> sceneObject; ///< As the listener gave it when it registered.
    };
    struct LifetimeHash {
        std::size_t operator()(const Lifetime& lifetime) const { return lifetime.Hash(); }
    };

    void AddNewRecord(Ref<Object> object, Event_User role);
    void Deliver(IScriptableEventListener& listener, Lifetime lifetime, Ref<Object> sender);
    void ReportFailure(Ref<Object> listener, std::string_view message) const;

    bool persistBetweenScenes = false;
    bool _debugToConsole = false;
    /// In the order of registration. A raise delivers to a copy, which shares their array until one comes or goes.
    ListenerList listeners;
    /// The registered listeners by their lifetimes, with the scene objects of the debug list.
    std::unordered_map<Lifetime, Registered, LifetimeHash> _listenersDebug;
    bool eventRaised = false;
    int timesRaised = 0;
    /// As a ring: once it is full, the oldest is at `_oldestRecord`.
    std::vector<Raised> historicRecord;
    std::size_t _oldestRecord = 0;
};

} // namespace Zelvo::Utils::ScriptableEvents

namespace Zelvo {
using namespace Utils::ScriptableEvents;
}
