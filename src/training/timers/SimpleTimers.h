#pragma once

#include "state/pause/PausableComponent.h"
#include "state/variables/IntVariable.h"

namespace Zelvo::Utils::Timers {

/// A countdown for one use. It reports its end one frame after the time has run out.
class CountdownTimer : public Component {
public:
    static void Describe(Type<CountdownTimer>& type);

    void StartTimer() { _timerRunning = true; }
    void StopTimer() { _timerRunning = false; }
    /// Takes this frame's time off what remains.
    void ContinueCountdown() { _timeRemaining -= DeltaTime(); }

private:
    void OnFrame() override;

    float _timeRemaining = 0;
    SceneEvent<> _onTimerFinished;
    bool _timerFinished = false;
    bool _timerRunning = false;
};

/// A stopwatch in scaled time.
class GenericTimer : public PausableComponent {
public:
    static void Describe(Type<GenericTimer>& type);

    void PauseTimer() { isRunning = false; }
    void ResumeTimer() { isRunning = true; }
    void ResetTimer() { seconds = 0; }

    void PauseObject() override;
    void ResumeObject() override;

    bool isRunning = true;
    float seconds = 0;

private:
    void OnFrame() override;
};

/// Counts a variable down to 0, by one each scaled second.
class IntVariableTimer : public Component {
public:
    static void Describe(Type<IntVariableTimer>& type);

    void StartTimer(int time);
    /// From the variable's value, with a whole second before the next step.
    void ResumeTimer();
    void StopTimer() { _routine.Stop(); }

private:
    Routine Count();

    Ref<IntVariable> _time;
    SceneEvent<> _onTimerFinished;
    RoutineHandle _routine;
};

} // namespace Zelvo::Utils::Timers
