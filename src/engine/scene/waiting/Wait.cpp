/*
 * Ties waiting coroutines to the application's scheduler, clock and posted work; a timed wait
 * fixes its due time when it is constructed, not when it is awaited.
 */
#include "engine/scene/waiting/Wait.h"

#include "engine/scene/application/Application.h"
#include "engine/scene/waiting/Scheduler.h"

namespace Zelvo::Engine {

void Waiters::ResumeNow() {
    // The list is emptied first, so a coroutine that waits here again joins a fresh list, not the
    // one being walked.
    for (const Ref<Coroutine>& coroutine : std::exchange(_coroutines, {})) {
        if (coroutine) coroutine->Resume();
    }
}

void Waiters::ResumeSoon() {
    if (_coroutines.empty()) return;
    App().Post([waiters = std::exchange(*this, {})]() mutable { waiters.ResumeNow(); });
}

void Wait::Park(Coroutine& waiter) { App().GetScheduler().Park(waiter, *this); }

Seconds::Seconds(double seconds) : _due(App().GetClock().Time() + seconds) {}
bool Seconds::IsOver() { return HasCome(_due, App().GetClock().Time()); }

RealSeconds::RealSeconds(double seconds) : _due(App().GetClock().RealTime() + seconds) {}
bool RealSeconds::IsOver() { return HasCome(_due, App().GetClock().RealTime()); }

} // namespace Zelvo::Engine
