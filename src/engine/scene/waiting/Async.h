#pragma once

#include "engine/scene/waiting/Wait.h"

#include <atomic>
#include <memory>
#include <optional>
#include <variant>

namespace Zelvo::Engine {

/// How some async work ended, shared by the work and everyone who may await it. Main thread only.
class AsyncOutcome {
public:
    AsyncOutcome() = default;
    AsyncOutcome(const AsyncOutcome&) = delete;
    /// Logs a failure that nobody looked at.
    ~AsyncOutcome();

    /// Marks it done and resumes the waiters.
    void Finish();
    /// Throws the failure, if there is one; or std::logic_error while the work goes on.
    void Check();

    bool isDone = false;
    std::exception_ptr failure;
    Ref<const Tracked> context;
    Waiters waiters;

private:
    bool _wasChecked = false;
};

template <class T>
struct AsyncResult : AsyncOutcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    /// How many Asyncs name the work. Where only the one being awaited does, nothing can read the value after it.
    std::atomic<int> handles = 0;
};

/// What the promises of all Async types have in common.
class AsyncPromise : public Coroutine {
public:
    struct FinishAndFree : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> self) noexcept {
            self.promise().Free()->Finish();
        }
    };

    std::suspend_never initial_suspend() { return {}; }
    FinishAndFree final_suspend() noexcept { return {}; }
    void unhandled_exception() { _outcome->failure = std::current_exception(); }

    void Resume() override;
    bool IsOrphaned() const override;
    /// Ends it where it waits, running only the destructors of its locals. Its waiters get Cancelled.
    void Abandon();

protected:
    AsyncPromise(std::shared_ptr<AsyncOutcome> outcome, const Tracked* self);

    std::shared_ptr<AsyncOutcome> _outcome;
    std::coroutine_handle<> _handle;

private:
    std::shared_ptr<AsyncOutcome> Free();
};

template <class T>
class AsyncPromiseOf : public AsyncPromise {
public:
    using AsyncPromise::AsyncPromise;
    void return_value(T value) { static_cast<AsyncResult<T>&>(*_outcome).value.emplace(std::move(value)); }
};

template <>
class AsyncPromiseOf<void> : public AsyncPromise {
public:
    using AsyncPromise::AsyncPromise;
    void return_void() {}
};

/// Whether a coroutine's parameter, as C++ hands it to the promise, is a component or an asset (any Tracked object) or
/// a pointer to one: something that may die while the coroutine waits, and that it would then still reach.
template <class Parameter>
inline constexpr bool NamesTracked =
    std::is_base_of_v<Tracked, std::remove_cv_t<std::remove_pointer_t<std::remove_cv_t<Parameter>>>>;

/// A coroutine without an owner. It takes its arguments by value, runs at once up to its first wait, and always
/// resumes on the main thread. It goes on when the Async that names it is dropped. Its exception reaches whoever awaits
/// it, or else the log. It may co_await a Wait, a RoutineHandle or another Async.
///
/// It finishes whatever becomes of the objects that it was given, so it refuses to compile where any of its parameters
/// is a component or an asset, by reference or by pointer, which it could touch after that died: a member function of
/// one returns OwnedAsync instead, and a free function takes a Ref to it. A lambda's captures never reach the promise,
/// so they are not checked: a lambda coroutine captures nothing and takes what it needs as parameters.
template <class T = void>
class Async {
public:
    class promise_type final : public AsyncPromiseOf<T> {
    public:
        promise_type() : AsyncPromiseOf<T>(std::make_shared<AsyncResult<T>>(), nullptr) {}
        /// C++ hands the coroutine's parameters here, `*this` first for a member function.
        template <class... Parameters>
            requires(sizeof...(Parameters) > 0)
        explicit promise_type(Parameters&...) : promise_type() {
            static_assert(!(NamesTracked<Parameters> || ...),
                          "A plain Async has no owner and would resume after this component or asset died: make a "
                          "member function return OwnedAsync, or have a free function take a Ref to the object.");
        }

        Async get_return_object() {
            this->_handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Async(std::static_pointer_cast<AsyncResult<T>>(this->_outcome));
        }
    };

    explicit Async(std::shared_ptr<AsyncResult<T>> result) : _result(std::move(result)) {
        if (_result) _result->handles.fetch_add(1, std::memory_order_relaxed);
    }
    Async(const Async& other) : Async(other._result) {}
    Async(Async&& other) noexcept : _result(std::move(other._result)) {}
    Async& operator=(Async other) noexcept {
        std::swap(_result, other._result);
        return *this;
    }
    ~Async() {
        if (_result) _result->handles.fetch_sub(1, std::memory_order_relaxed);
    }

    bool IsDone() const { return _result->isDone; }

    /// The value of finished work, or its exception.
    T Result() const {
        _result->Check();
        if constexpr (!std::is_void_v<T>) return *_result->value;
    }

    /// Waits for the work, then gives its value or throws its exception.
    class Awaiter {
    public:
        explicit Awaiter(Async work) : _work(std::move(work)) {}

        bool await_ready() const { return _work.IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) const {
            _work._result->waiters.Add(waiter.promise());
        }
        T await_resume() const {
            AsyncResult<T>& result = *_work._result;
            result.Check();
            if constexpr (!std::is_void_v<T>) {
                // A value that nothing else can read is handed over rather than copied: a picture, say.
                if (result.handles.load(std::memory_order_relaxed) == 1) return std::move(*result.value);
                return *result.value;
            }
        }

    private:
        Async _work;
    };

    Awaiter operator co_await() const& { return Awaiter(*this); }
    /// Awaiting a temporary, as in `co_await OnWorker(job)`, takes its name for the work.
    Awaiter operator co_await() && { return Awaiter(std::move(*this)); }

private:
    std::shared_ptr<AsyncResult<T>> _result;
};

/// An Async that a member function of a Tracked object returns, so of any component or asset: that object owns it.
/// It never resumes once its owner has died: it is abandoned where it waits, and its waiters get Cancelled. The owner
/// is `this`; C++ hands it to the coroutine as it would a first parameter, so this type is what says that there is one.
template <class T = void>
class OwnedAsync : public Async<T> {
public:
    class promise_type final : public AsyncPromiseOf<T> {
    public:
        template <class Self, class... Rest>
        explicit promise_type(Self& self, Rest&...) : AsyncPromiseOf<T>(std::make_shared<AsyncResult<T>>(), &self) {
            static_assert(std::is_convertible_v<Self*, const Tracked*>,
                          "An OwnedAsync is a member function of a Tracked object.");
            static_assert(!(NamesTracked<Rest> || ...),
                          "An OwnedAsync stops when its owner dies, not when another object that it was given does: "
                          "take a Ref to that object.");
        }

        OwnedAsync get_return_object() {
            this->_handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return OwnedAsync(std::static_pointer_cast<AsyncResult<T>>(this->_outcome));
        }
    };

    using Async<T>::Async;
};

} // namespace Zelvo::Engine
