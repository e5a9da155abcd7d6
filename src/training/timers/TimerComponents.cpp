#include "training/timers/TimerComponents.h"

namespace Zelvo::Utils::Timers {

void TimerWhileEnabled::Describe(Type<TimerWhileEnabled>& type) {
    type.Base<PausableComponent>().Property("Counter", &TimerWhileEnabled::Counter);
}

void TimerWhileEnabled::PauseObject() {
    if (IsPaused() || !IsEnabled()) return;
    SetIsPaused(true);
    SetEnabled(false);
}

void TimerWhileEnabled::ResumeObject() {
    if (!IsPaused() || IsEnabled()) return;
    SetEnabled(true);
    SetIsPaused(false);
}

void CounterEvents::Describe(Type<CounterEvents>& type) {
    type.Field("OnBegan", &CounterEvents::OnBegan)
        .Field("OnResumed", &CounterEvents::OnResumed)
        .Field("OnUpdated", &CounterEvents::OnUpdated)
        .Field("OnPaused", &CounterEvents::OnPaused)
        .Field("OnRestored", &CounterEvents::OnRestored);
}

void CountdownTimerComponent::CountdownTimerEvents::Describe(Type<CountdownTimerEvents>& type) {
    type.Base<CounterEvents>().Field("OnFinished", &CountdownTimerEvents::OnFinished);
}

void CountdownTimerComponent::Describe(Type<CountdownTimerComponent>& type) {
    type.Base<TimerWhileEnabled>()
        .Field("time", &CountdownTimerComponent::time)
        .Field("timerEvents", &CountdownTimerComponent::timerEvents)
        .Operation("Restore", &CountdownTimerComponent::Restore);
}

void CountdownTimerComponent::Restore() {
    timerEvents.OnRestored.Invoke(counter);
    counter = time;
}

void CountdownTimerComponent::OnFrame() {
    counter -= DeltaTime();
    timerEvents.OnUpdated.Invoke(counter);
    if (counter > 0) return;
    timerEvents.OnFinished.Invoke(0);
    SetEnabled(false);
}

void CountdownTimerComponent::OnDisable() {
    if (counter > 0) timerEvents.OnPaused.Invoke(counter);
}

void CountupTimerEvents::Describe(Type<CountupTimerEvents>& type) {
    type.Base<CounterEvents>().Field("OnInterval", &CountupTimerEvents::OnInterval);
}

void CountupTimerComponent::Describe(Type<CountupTimerComponent>& type) {
    type.Base<TimerWhileEnabled>()
        .Field("intervalEventDuration", &CountupTimerComponent::intervalEventDuration)
        .Field("timerEvents", &CountupTimerComponent::timerEvents)
        .Operation("Restore", &CountupTimerComponent::Restore);
}

void CountupTimerComponent::Restore() {
    timerEvents.OnRestored.Invoke(counter);
    counter = 0;
}

void CountupTimerComponent::OnEnable() {
    intervalCounter = 0;
    (counter == 0 ? timerEvents.OnBegan : timerEvents.OnResumed).Invoke(counter);
}

void CountupTimerComponent::OnFrame() {
    counter += DeltaTime();
    timerEvents.OnUpdated.Invoke(counter);
    if (intervalEventDuration <= 0) return;
    intervalCounter += DeltaTime();
    if (intervalCounter < intervalEventDuration) return;
    intervalCounter = 0;
    timerEvents.OnInterval.Invoke(counter);
}

void CountupTimerComponent::OnDisable() {
    if (counter > 0) timerEvents.OnPaused.Invoke(counter);
}

} // namespace Zelvo::Utils::Timers
