#pragma once

#include "engine/scene/application/Application.h"
#include "engine/scene/waiting/Async.h"

#include <thread>

namespace Zelvo::Engine {

/// An Async that ends when it is told to: the bridge from callbacks and other threads. Make it on the main thread.
/// Copies name the same work, and any thread may end it; the first ending counts, and reaches the waiters with the
/// frame's finished async work. A copy that ends on another thread hands its hold on the work to the main thread, so
/// that the work and its value, which are the main thread's, are never freed elsewhere.
template <class T = void>
class Completion {
public:
    Completion() = default;
    Completion(const Completion&) = default;
    Completion& operator=(const Completion&) = delete;
    ~Completion() {
        if (std::this_thread::get_id() != _mainThread) _mailbox->Post([result = std::move(_result)] {});
    }

    Async<T> Awaitable() const { return Async<T>(_result); }

    /// Takes the value, or nothing for void.
    template <class... Value>
    void Resolve(Value... value) const {
        _mailbox->Post([result = _result, ... value = std::move(value)]() mutable {
            if (result->isDone) return;
            result->value.emplace(std::move(value)...);
            result->Finish();
        });
    }

    void Fail(std::exception_ptr failure) const {
        _mailbox->Post([result = _result, failure = std::move(failure)] {
            if (result->isDone) return;
            result->failure = failure;
            result->Finish();
        });
    }

private:
    std::shared_ptr<AsyncResult<T>> _result = std::make_shared<AsyncResult<T>>();
    std::shared_ptr<Mailbox> _mailbox = App().GetMailbox();
    std::thread::id _mainThread = std::this_thread::get_id();
};

/// Runs `job` on a pool thread; its result or exception comes back on the main thread. The job owns what it uses.
template <class Job, class T = std::invoke_result_t<Job&>>
Async<T> OnWorker(Job job) {
    const Completion<T> completion;
    App().Workers().Post([completion, job = std::move(job)]() mutable {
        std::exception_ptr failure;
        try {
            if constexpr (std::is_void_v<T>) {
                job();
                completion.Resolve();
            } else {
                completion.Resolve(job());
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) completion.Fail(std::move(failure));
    });
    return completion.Awaitable();
}

} // namespace Zelvo::Engine
