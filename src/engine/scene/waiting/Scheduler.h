#pragma once

#include "engine/scene/application/Clock.h"
#include "engine/scene/events/Callback.h"
#include "engine/scene/waiting/Async.h"

#include <list>

namespace Zelvo::Engine {

/// Whether a moment has come, forgiving the rounding of frame times that are not exact in binary.
inline bool HasCome(double due, double now) { return !(due - 1e-6 > now); }

/// Holds the waiting coroutines and the delayed calls. For the engine's own use.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : _clock(clock) {}

    void Park(Coroutine& waiter, Wait& wait);
    /// Resumes, in the order they began to wait, those whose wait is over.
    void Resume(WaitPhase phase);

    void Watch(AsyncPromise& work) { _asyncs.emplace_back(work); }
    void AbandonOrphans();
    void AbandonAll();

    void Schedule(const Callback<>& call, float seconds, std::optional<float> period);
    void Cancel(const Callback<>& call);
    void RunDueCalls();

private:
    struct Parked {
        Ref<Coroutine> waiter;
        Wait* wait;         ///< Lives in the waiter's frame.
        std::int64_t began; ///< The frame, or for a wait of WaitPhase::PhysicsStep the physics step.
    };

    struct DelayedCall {
        Callback<> call; ///< Empty once done or cancelled.
        double due;
        std::optional<float> period;
    };

    std::int64_t Now(WaitPhase phase) const;
    bool IsOver(const Parked& parked) const;

    const Clock& _clock;
    std::array<std::vector<Parked>, 3> _parked;
    std::vector<Ref<AsyncPromise>> _asyncs;
    std::list<DelayedCall> _calls;
};

} // namespace Zelvo::Engine
