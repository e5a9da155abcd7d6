#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Timers {

/// Raises an event after each period of scaled time, at most once a frame.
class PeriodicEvent : public Component {
public:
    static void Describe(Type<PeriodicEvent>& type) {
        type.Field("loopSeconds", &PeriodicEvent::loopSeconds).Field("sceneEvent", &PeriodicEvent::sceneEvent);
    }

    SceneEvent<> sceneEvent;

protected:
    Routine Loop() {
        while (true) {
            co_await Seconds(loopSeconds);
            sceneEvent.Invoke();
        }
    }

    float loopSeconds = 1;
};

/// Loops from its start. Disabling does not stop it, and once its object has been inactive it never runs again.
class SceneEventLoop : public PeriodicEvent {
    void OnStart() override { StartRoutine(Loop()); }
};

/// Loops while it is enabled, beginning afresh each time.
class SceneEventLoopEnhanced : public PeriodicEvent {
public:
    static void Describe(Type<SceneEventLoopEnhanced>& type) {
        type.Base<PeriodicEvent>().Property("LoopSeconds", &SceneEventLoopEnhanced::LoopSeconds,
                                            &SceneEventLoopEnhanced::SetLoopSeconds);
    }

    float LoopSeconds() const { return loopSeconds; }
    /// Clamped to 0..99. It applies from the next period.
    void SetLoopSeconds(float seconds) { loopSeconds = Clamp(seconds, 0.0f, 99.0f); }

private:
    void OnEnable() override { currentRoutine = StartRoutine(Loop()); }
    void OnDisable() override { currentRoutine.Stop(); }

    RoutineHandle currentRoutine;
};

} // namespace Zelvo::Utils::Timers
