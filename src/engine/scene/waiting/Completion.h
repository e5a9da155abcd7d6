#pragma once

#include "engine/scene/application/Application.h"
#include "engine/scene/waiting/Async.h"

#include <thread>

namespace Zelvo::Engine {

/// An Async that ends when it is told to: the bridge from callbacks and other threads. Make it on the main thread.
/// Copies name the same work, and any thread may end it; the first ending counts, and reaches the waiters with the
/// frame's finished async work. A copy that ends on another thread hands its hold on the work to the main thread, so
/// that the work and its value, which are the main thread's, are never freed elsewhere.
///
/// Each copy names the work as an Async does, since it may make another Async for it at any time: so awaiting the work
/// copies its value while a copy lives.
template <class T = void>
class Completion {
public:
    Completion() : Completion(Counted::Yes) {}
    Completion(const Completion& other)
        : _result(other._result), _mailbox(other._mailbox), _mainThread(other._mainThread), _counted(other._counted) {
        Count(1);
    }
    Completion& operator=(const Completion&) = delete;
    ~Completion() {
        Count(-1);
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

    /// Whether the copies count as names of the work. Only where nothing else can reach them and none of them makes
    /// an Async after the first may they not, as in OnWorker, so that the one who awaits takes the value over.
    enum class Counted { No, Yes };
    explicit Completion(Counted counted) : _counted(counted == Counted::Yes) { Count(1); }

private:
    void Count(int change) const {
        if (_counted) _result->handles.fetch_add(change, std::memory_order_relaxed);
    }

    std::shared_ptr<AsyncResult<T>> _result = std::make_shared<AsyncResult<T>>();
    std::shared_ptr<Mailbox> _mailbox = App().GetMailbox();
    std::thread::id _mainThread = std::this_thread::get_id();
    bool _counted = true;
};

/// Runs `job` on a pool thread; its result or exception comes back on the main thread. The job owns what it uses.
template <class Job, class T = std::invoke_result_t<Job&>>
Async<T> OnWorker(Job job) {
    const Completion<T> completion(Completion<T>::Counted::No);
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
