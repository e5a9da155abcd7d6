#pragma once

#include "state/pause/PausableComponent.h"

namespace Zelvo::Utils::Timers {

/// A timer that runs exactly while it is enabled, and so is paused by being disabled. Its counter survives that.
class TimerWhileEnabled : public PausableComponent {
public:
    static void Describe(Type<TimerWhileEnabled>& type);

    /// Scaled seconds.
    float Counter() const { return counter; }

    void PauseObject() override;
    void ResumeObject() override;

protected:
    float counter = 0;
};

/// The events that counting down and counting up share. Each passes the counter.
struct CounterEvents {
    static void Describe(Type<CounterEvents>& type);

    SceneEvent<float> OnBegan, OnResumed, OnUpdated, OnPaused, OnRestored;
};

/// Counts down from `time`, and switches itself off at the end.
class CountdownTimerComponent : public TimerWhileEnabled {
public:
    /// What it reports.
    struct CountdownTimerEvents : CounterEvents {
        static void Describe(Type<CountdownTimerEvents>& type);

        SceneEvent<float> OnFinished;
    };

    static void Describe(Type<CountdownTimerComponent>& type);

    /// Reports the counter, and then puts it back to `time`.
    void Restore();

    float time = 0;
    CountdownTimerEvents timerEvents;

private:
    void OnCreate() override { counter = time; }
    void OnEnable() override { (counter == time ? timerEvents.OnBegan : timerEvents.OnResumed).Invoke(counter); }
    void OnFrame() override;
    void OnDisable() override;
};

using CountupTimerEvent = SceneEvent<float>;

/// What a CountupTimerComponent reports.
struct CountupTimerEvents : CounterEvents {
    static void Describe(Type<CountupTimerEvents>& type);

    CountupTimerEvent OnInterval;
};

/// Counts up from 0, and marks intervals on the way.
class CountupTimerComponent : public TimerWhileEnabled {
public:
    static void Describe(Type<CountupTimerComponent>& type);

    /// Reports the counter, and then puts it back to 0.
    void Restore();

    /// 0 for no intervals. One begins afresh after each report, and with each enabling.
    float intervalEventDuration = 0;
    CountupTimerEvents timerEvents;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    float intervalCounter = 0;
};

} // namespace Zelvo::Utils::Timers
