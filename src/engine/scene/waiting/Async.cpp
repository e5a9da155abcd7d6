/*
 * Carries the outcome of async work to whoever waits for it, and cancels the work once the object
 * it runs for has died.
 */
#include "engine/scene/waiting/Async.h"

#include "engine/scene/application/Application.h"
#include "engine/scene/waiting/Scheduler.h"

namespace Zelvo::Engine {

AsyncOutcome::~AsyncOutcome() {
    // A failure that nobody read through Check is logged here rather than lost.
    if (failure && !_wasChecked) Log::Exception(failure, context.As<const Object>());
}

void AsyncOutcome::Finish() {
    isDone = true;
    waiters.ResumeNow();
}

void AsyncOutcome::Check() {
    if (!isDone) throw std::logic_error("The result of async work was read before it had ended.");
    _wasChecked = true;
    if (failure) std::rethrow_exception(failure);
}

AsyncPromise::AsyncPromise(std::shared_ptr<AsyncOutcome> outcome, const Tracked* self) : _outcome(std::move(outcome)) {
    _outcome->context = self;
    App().GetScheduler().Watch(*this);
}

void AsyncPromise::Resume() {
    if (IsOrphaned()) {
        Abandon();
    } else {
        _handle.resume();
    }
}

// Work that never had a context is not orphaned; only a context that was set and has died counts.
bool AsyncPromise::IsOrphaned() const { return _outcome->context.GetLifetime().IsSet() && !_outcome->context; }

void AsyncPromise::Abandon() {
    const auto outcome = Free();
    outcome->failure = std::make_exception_ptr(Cancelled());
    outcome->isDone = true;
    outcome->waiters.ResumeSoon();
}

std::shared_ptr<AsyncOutcome> AsyncPromise::Free() {
    // Copied first, since destroying the coroutine also destroys its promise, and Abandon still
    // needs the outcome.
    auto outcome = _outcome;
    _handle.destroy();
    return outcome;
}

} // namespace Zelvo::Engine
