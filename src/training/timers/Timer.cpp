#include "training/timers/Timer.h"

namespace Zelvo::Utils::Timers {

void CommandedCountdown::Describe(Type<CommandedCountdown>& type) {
    type.Base<PausableComponent>()
        .Field("time", &CommandedCountdown::time)
        .Field("beginAtStart", &CommandedCountdown::beginAtStart)
        .Property("Counter", &CommandedCountdown::Counter, &CommandedCountdown::SetCounter)
        .Operation("Begin", &CommandedCountdown::Begin)
        .Operation("Stop", &CommandedCountdown::Stop)
        .Operation("Resume", &CommandedCountdown::Resume);
}

void CommandedCountdown::Begin() {
    if (!IsEnabled() || counting) return;
    counter = time;
    Enter(Moment::Began);
}

void CommandedCountdown::ResumeObject() {
    if (!IsPaused()) return;
    SetIsPaused(false);
    Resume();
}

void CommandedCountdown::OnStart() {
    counter = time;
    if (beginAtStart) Begin();
}

void CommandedCountdown::OnFrame() {
    if (!counting) return;
    counter -= DeltaTime();
    if (counter <= 0) Enter(Moment::Finished);
}

void CommandedCountdown::Enter(Moment moment) {
    if (!IsEnabled()) return;
    counting = moment == Moment::Began || moment == Moment::Resumed;
    Report(moment);
}

void CommandedCountdown::Suspend(Moment reportedAs) {
    if (IsPaused() || !counting) return;
    SetIsPaused(true);
    Enter(reportedAs);
}

void TimerEvents::Describe(Type<TimerEvents>& type) {
    type.Field("OnBegan", &TimerEvents::OnBegan)
        .Field("OnStopped", &TimerEvents::OnStopped)
        .Field("OnResumed", &TimerEvents::OnResumed)
        .Field("OnFinished", &TimerEvents::OnFinished);
}

void TimerEvents::RemoveAllListeners() {
    for (TimerEvent* event : {&OnBegan, &OnStopped, &OnResumed, &OnFinished}) event->RemoveAll();
}

void Timer::Describe(Type<Timer>& type) {
    type.Base<CommandedCountdown>()
        .Field("timerEvents", &Timer::timerEvents)
        .Operation("ResetTimer", &Timer::ResetTimer);
}

void Timer::ResetTimer() {
    Stop();
    Begin();
}

void Timer::Report(Moment moment) {
    switch (moment) {
    case Moment::Began: return timerEvents.OnBegan.Invoke(this);
    case Moment::Stopped:
    case Moment::Paused: return timerEvents.OnStopped.Invoke(this);
    case Moment::Resumed: return timerEvents.OnResumed.Invoke(this);
    case Moment::Finished: return timerEvents.OnFinished.Invoke(this);
    }
}

void TimerPlayEvents::Describe(Type<TimerPlayEvents>& type) {
    type.Field("OnBegan", &TimerPlayEvents::OnBegan)
        .Field("OnStopped", &TimerPlayEvents::OnStopped)
        .Field("OnResumed", &TimerPlayEvents::OnResumed)
        .Field("OnPaused", &TimerPlayEvents::OnPaused)
        .Field("OnFinished", &TimerPlayEvents::OnFinished);
}

void BackwardTimer::Describe(Type<BackwardTimer>& type) {
    type.Base<CommandedCountdown>()
        .Field("timerEvents", &BackwardTimer::timerEvents)
        .Operation("Pause", &BackwardTimer::Pause);
}

void BackwardTimer::OnEnable() {
    if (Counter() > 0) ResumeObject();
}

void BackwardTimer::Report(Moment moment) {
    switch (moment) {
    case Moment::Began: return timerEvents.OnBegan.Invoke(time);
    case Moment::Stopped: return timerEvents.OnStopped.Invoke(Counter());
    case Moment::Paused: return timerEvents.OnPaused.Invoke(Counter());
    case Moment::Resumed: return timerEvents.OnResumed.Invoke(Counter());
    case Moment::Finished: return timerEvents.OnFinished.Invoke(0);
    }
}

} // namespace Zelvo::Utils::Timers
