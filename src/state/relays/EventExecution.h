#pragma once

#include "state/flags/FlagChecker.h"
#include "state/logging/ExecutionDebugLog.h"
#include "state/pause/IPausableObject.h"

namespace Zelvo::Utils::SceneEvents {

/// The general relay: a list of scene events, each with a delay and guards, to be raised one, all or at random.
/// While it is disabled it starts nothing, and drops the entries whose delay runs out.
class EventExecution : public Component, public IPausableObject {
public:
    /// One entry of the list.
    struct EventOnDelay {
        static void Describe(Type<EventOnDelay>& type);
        void LogExecution(Ref<Component> /*owner*/) {}

        float secondsDelay = 0;                     ///< Scaled; paused frames do not count.
        std::vector<Ref<FlagChecker>> flagCheckers; ///< Asked when the entry is invoked, and not again after the delay.
        SceneEvent<> sceneEvent;
        ExecutionDebugLog _debugLog;
    };

    static void Describe(Type<EventExecution>& type);

    /// Ignores an index outside the list.
    void InvokeEvent(int index);
    void InvokeAllEvents();
    /// Each entry once, in a random order, without asking its guards.
    void InvokeAllEventsRandom();
    void InvokeRandomEvent() { InvokeRandomEvent(false); }
    /// A draw counts as the last one even if the entry's guards fail.
    void InvokeRandomEvent(bool avoidRepetition);
    void InvokeRandomAndDifferentEvent() { InvokeRandomEvent(true); }

    /// At once, whatever the entry's delay and guards.
    void RaiseEvent(const EventOnDelay& entry);
    /// Whether all pass. It asks no further than the first that fails.
    static bool CheckFlagList(const std::vector<Ref<FlagChecker>>& flagCheckers);

    // A pause holds the delays; entries without one are raised as ever.
    bool IsPaused() const override { return _isPaused; }
    void SetIsPaused(bool isPaused) override { _isPaused = isPaused; }
    void PauseObject() override { SetIsPaused(true); }
    void ResumeObject() override { SetIsPaused(false); }

    std::vector<EventOnDelay> _events;
    bool logEvents = false;

private:
    void Begin(std::size_t index);
    Routine RaiseAfter(float seconds, std::size_t index);

    int _lastRandomEventIndex = -1;
    bool _isPaused = false;
};

/// Lets an author try out the EventExecution beside it.
class EventExecutionDebug : public Component {
public:
    static void Describe(Type<EventExecutionDebug>& type);

    void UpdateLogValue() { GetComponent<EventExecution>()->logEvents = _logAllEvents; }
    void InvokeAllEvents() { GetComponent<EventExecution>()->InvokeAllEvents(); }
    void InvokeDebugIndexEvent() { GetComponent<EventExecution>()->InvokeEvent(_debugExecuteIndex); }

private:
    int _debugExecuteIndex = 0;
    bool _logAllEvents = false;
};

} // namespace Zelvo::Utils::SceneEvents

namespace Zelvo {
using Utils::SceneEvents::EventExecution;
}
