/*
 * Implements three independent timers: a countdown and a stopwatch that advance with each frame,
 * and a routine that steps a shared variable once a second. The two countdowns raise an event at
 * their end, while the stopwatch just adds up time until it is paused or reset.
 */
#include "training/timers/SimpleTimers.h"

namespace Zelvo::Utils::Timers {

void CountdownTimer::Describe(Type<CountdownTimer>& type) {
    type.Field("_timeRemaining", &CountdownTimer::_timeRemaining)
        .Field("_onTimerFinished", &CountdownTimer::_onTimerFinished)
        .Field("_timerRunning", &CountdownTimer::_timerRunning)
        .Operation("StartTimer", &CountdownTimer::StartTimer)
        .Operation("StopTimer", &CountdownTimer::StopTimer)
        .Operation("ContinueCountdown", &CountdownTimer::ContinueCountdown);
}

void CountdownTimer::OnFrame() {
    if (!_timerRunning || _timerFinished) return;
    // With 0.03 seconds left and frames of 0.02, the first two frames leave 0.01 and -0.01, and
    // the third raises the event.
    if (_timeRemaining > 0) return ContinueCountdown();
    // Nothing in this class clears the flag, so the event comes at most once, even if StartTimer
    // is called again.
    _timerFinished = true;
    _onTimerFinished.Invoke();
}

void GenericTimer::Describe(Type<GenericTimer>& type) {
    type.Base<PausableComponent>()
        .Field("isRunning", &GenericTimer::isRunning)
        .Field("seconds", &GenericTimer::seconds)
        .Operation("PauseTimer", &GenericTimer::PauseTimer)
        .Operation("ResumeTimer", &GenericTimer::ResumeTimer)
        .Operation("ResetTimer", &GenericTimer::ResetTimer);
}

void GenericTimer::PauseObject() {
    // A timer that was already stopped is not marked as paused, so ResumeObject does not start it
    // by mistake.
    if (IsPaused() || !isRunning) return;
    PauseTimer();
    SetIsPaused(true);
}

void GenericTimer::ResumeObject() {
    if (!IsPaused()) return;
    SetIsPaused(false);
    ResumeTimer();
}

void GenericTimer::OnFrame() {
    if (isRunning) seconds += DeltaTime();
}

void IntVariableTimer::Describe(Type<IntVariableTimer>& type) {
    type.Field("_time", &IntVariableTimer::_time)
        .Field("_onTimerFinished", &IntVariableTimer::_onTimerFinished)
        .Operation("StartTimer", &IntVariableTimer::StartTimer)
        .Operation("ResumeTimer", &IntVariableTimer::ResumeTimer)
        .Operation("StopTimer", &IntVariableTimer::StopTimer);
}

void IntVariableTimer::StartTimer(int time) {
    // The value must be set before the count starts, because Count reads it at once. A time of 0
    // or less finishes without any wait.
    _time->SetValue(time);
    ResumeTimer();
}

void IntVariableTimer::ResumeTimer() {
    // Ending the earlier count first keeps two routines from lowering the same variable.
    StopTimer();
    // A count that ends at once may have had its listener start the next, which is then the one to keep.
    if (RoutineHandle count = StartRoutine(Count()); count.IsRunning()) _routine = std::move(count);
}

Routine IntVariableTimer::Count() {
    // The variable is read afresh for each step, so a value set from outside during the wait is
    // counted down from there. Left alone, 3 takes three seconds, and the event follows directly
    // on the step to 0.
    while (_time->Value() > 0) {
        co_await Seconds(1);
        _time->SetValue(WrappingAdd(_time->Value(), -1));
    }
    _onTimerFinished.Invoke();
}

} // namespace Zelvo::Utils::Timers
