#pragma once

#include "engine/scene/waiting/Wait.h"

#include <memory>
#include <utility>

namespace Zelvo::Engine {

class Object;
class RoutineRun;

/// A coroutine that belongs to a component. Hand it to Component::StartRoutine, or co_await it inside another routine,
/// of which it then is a part. It takes its arguments by value. Stopping it runs the destructors of its locals.
/// It may co_await a Wait, a Routine, a RoutineHandle or an Async.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    class promise_type final : public Coroutine {
    public:
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise()._caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { _failure = std::current_exception(); }
        void Resume() override;

    private:
        friend class Routine;
        friend class RoutineRun;

        RoutineRun* _run = nullptr;
        std::coroutine_handle<> _caller = std::noop_coroutine();
        std::exception_ptr _failure;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Names a started routine. Awaiting it waits until the routine has ended, in whatever way.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Whether it names a routine at all, running or ended.
    explicit operator bool() const { return _run != nullptr; }
    bool IsRunning() const;
    /// Harmless once the routine has ended. A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        AddWaiter(waiter.promise());
    }
    void await_resume() const {}

private:
    friend class Component;

    RoutineHandle(Routine routine, Ref<const Object> owner);
    void Begin() const;
    void AddWaiter(Coroutine& waiter) const;

    std::shared_ptr<RoutineRun> _run;
};

} // namespace Zelvo::Engine
