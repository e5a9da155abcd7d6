#include "engine/scene/waiting/Scheduler.h"

#include "engine/scene/events/Event.h"

#include <algorithm>

namespace Zelvo::Engine {

void Scheduler::Park(Coroutine& waiter, Wait& wait) {
    _parked[static_cast<std::size_t>(wait._phase)].push_back({waiter, &wait, Now(wait._phase)});
}

void Scheduler::Resume(WaitPhase phase) {
    // By index and up to today's count: a coroutine that waits again is appended for the next pass.
    std::vector<Parked>& all = _parked[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        const Parked parked = all[i];
        if (!parked.waiter || !IsOver(parked)) continue;
        all[i].waiter = nullptr;
        if (parked.waiter) parked.waiter->Resume();
    }
    std::erase_if(all, [](const Parked& parked) { return !parked.waiter; });
}

/// What a wait has to outlast: the frame in which it began, or the physics step. One that waits for the frame's end
/// may end in the frame that began it, as the end follows whatever began it.
std::int64_t Scheduler::Now(WaitPhase phase) const {
    return phase == WaitPhase::PhysicsStep ? _clock._physicsStepCount : _clock.FrameCount();
}

bool Scheduler::IsOver(const Parked& parked) const {
    if (parked.waiter->IsOrphaned()) return true;
    const WaitPhase phase = parked.wait->_phase;
    if (phase != WaitPhase::EndOfFrame && parked.began == Now(phase)) return false;
    try {
        return parked.wait->IsOver();
    } catch (...) {
        parked.wait->_failure = std::current_exception();
        return true;
    }
}

void Scheduler::AbandonOrphans() {
    for (std::size_t i = 0; i < _asyncs.size(); ++i) { // NOLINT(modernize-loop-convert): abandoning may start more
        if (_asyncs[i] && _asyncs[i]->IsOrphaned()) _asyncs[i]->Abandon();
    }
    std::erase(_asyncs, nullptr);
}

void Scheduler::AbandonAll() {
    while (!_asyncs.empty()) {
        for (const Ref<AsyncPromise>& work : std::exchange(_asyncs, {})) {
            if (work) work->Abandon();
        }
    }
}

void Scheduler::Schedule(const Callback<>& call, float seconds, std::optional<float> period) {
    _calls.push_back({call, _clock.Time() + (seconds > 0 ? seconds : 0), period});
}

void Scheduler::Cancel(const Callback<>& call) {
    for (DelayedCall& delayed : _calls) {
        if (delayed.call == call) delayed.call = {};
    }
}

void Scheduler::RunDueCalls() {
    std::vector<DelayedCall*> due;
    for (DelayedCall& delayed : _calls) {
        if (HasCome(delayed.due, _clock.Time())) due.push_back(&delayed);
    }
    std::ranges::stable_sort(due, {}, &DelayedCall::due);

    for (DelayedCall* delayed : due) {
        const Callback<> call = delayed->call;
        if (delayed->period) {
            delayed->due = std::max(_clock.Time(), delayed->due + *delayed->period);
        } else {
            delayed->call = {};
        }
        try {
            call();
        } catch (...) {
            LogListenerFailure(call.Erased());
        }
    }
    _calls.remove_if([](const DelayedCall& delayed) { return !delayed.call; });
}

} // namespace Zelvo::Engine
