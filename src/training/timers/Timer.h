#pragma once

#include "state/pause/PausableComponent.h"

namespace Zelvo::Utils::Timers {

/// Counts scaled seconds down from `time`, on request. While its own enabled flag is clear it ignores every request.
class CommandedCountdown : public PausableComponent {
public:
    static void Describe(Type<CommandedCountdown>& type);

    /// From `time`, unless it is counting already.
    void Begin();
    /// The counter keeps its value.
    void Stop() { Enter(Moment::Stopped); }
    void Resume() { Enter(Moment::Resumed); }

    /// Seconds left. It may end below 0.
    float Counter() const { return counter; }
    void SetCounter(float seconds) { counter = seconds; }

    void ResumeObject() override;

    float time = 0;
    bool beginAtStart = false;

protected:
    enum class Moment { Began, Stopped, Paused, Resumed, Finished };

    void OnStart() override;
    void OnFrame() override;

    virtual void Report(Moment moment) = 0;
    void Enter(Moment moment);
    /// Halts a running count in the name of the pause system.
    void Suspend(Moment reportedAs);

private:
    bool counting = false;
    float counter = 0;
};

class Timer;
using TimerEvent = SceneEvent<Ref<Timer>>;

/// What a Timer reports.
struct TimerEvents {
    static void Describe(Type<TimerEvents>& type);

    /// Spares the calls that the scene wired.
    void RemoveAllListeners();

    TimerEvent OnBegan, OnStopped, OnResumed, OnFinished;
};

/// A countdown that passes itself to its listeners. To it a pause is a stop.
class Timer : public CommandedCountdown {
public:
    static void Describe(Type<Timer>& type);

    void ResetTimer();
    void PauseObject() override { Suspend(Moment::Stopped); }

    TimerEvents timerEvents;

private:
    void OnDisable() override { Stop(); }
    void Report(Moment moment) override;
};

/// A timer that tells a pause from a stop.
class ITimer {
public:
    virtual ~ITimer() = default;
    virtual void Begin() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

using TimerPlayEvent = SceneEvent<float>;

/// What a BackwardTimer reports, each with the seconds left.
struct TimerPlayEvents {
    static void Describe(Type<TimerPlayEvents>& type);

    TimerPlayEvent OnBegan, OnStopped, OnResumed, OnPaused, OnFinished;
};

/// A countdown that passes the seconds left to its listeners, and takes up a count that disabling it interrupted.
class BackwardTimer : public CommandedCountdown, public ITimer {
public:
    static void Describe(Type<BackwardTimer>& type);

    void Begin() override { CommandedCountdown::Begin(); }
    void Stop() override { CommandedCountdown::Stop(); }
    void Pause() override { Enter(Moment::Paused); }
    void Resume() override { CommandedCountdown::Resume(); }
    void PauseObject() override { Suspend(Moment::Paused); }

    TimerPlayEvents timerEvents;

private:
    void OnEnable() override;
    void OnDisable() override { PauseObject(); }
    void Report(Moment moment) override;
};

} // namespace Zelvo::Utils::Timers
