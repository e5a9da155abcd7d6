#pragma once

#include "base/ScopeExit.h"
#include "services/threading/Dispatcher.h"

namespace Zelvo::Utils::Multithreading {

enum class FutureState { Pending, Processing, Success, Error };

template <class T>
class IFuture;

template <class T>
using FutureCallback = Callback<IFuture<T>&>;

/// A result that is not there yet. Callbacks run on the main thread, through the Dispatcher; one that is added twice
/// runs once, and one that is added late runs at once.
template <class T>
class IFuture {
public:
    virtual ~IFuture() = default;

    virtual FutureState state() const = 0;
    /// Each of these two throws std::logic_error in any other state than its own.
    virtual const T& value() const = 0;
    virtual std::exception_ptr error() const = 0;

    virtual IFuture& OnSuccess(const FutureCallback<T>& callback) = 0;
    virtual IFuture& OnError(const FutureCallback<T>& callback) = 0;
    virtual IFuture& OnComplete(const FutureCallback<T>& callback) = 0;
};

/// Make it with std::make_shared: it keeps itself alive until its callbacks have run.
template <class T>
class Future final : public IFuture<T>, public std::enable_shared_from_this<Future<T>> {
public:
    FutureState state() const override { return _state; }

    const T& value() const override {
        if (_state != FutureState::Success) throw std::logic_error("value is not available unless state is Success.");
        return _value;
    }

    std::exception_ptr error() const override {
        if (_state != FutureState::Error) throw std::logic_error("error is not available unless state is Error.");
        return _error;
    }

    IFuture<T>& OnSuccess(const FutureCallback<T>& callback) override { return On(FutureState::Success, callback); }
    IFuture<T>& OnError(const FutureCallback<T>& callback) override { return On(FutureState::Error, callback); }
    IFuture<T>& OnComplete(const FutureCallback<T>& callback) override { return OnSuccess(callback).OnError(callback); }

    /// Runs `func` on a pool thread. The pool's hold on this future is handed back to the main thread, so that the
    /// future and its value, which are the main thread's, are never freed on the pool.
    IFuture<T>& Process(std::function<T()> func) {
        LeavePending("Cannot process a future that isn't in the Pending state.");
        App().Workers().Post([self = this->shared_from_this(), func = std::move(func)]() mutable {
            const ScopeExit handingBack([&] { Dispatcher::InvokeAsync([held = std::move(self)] {}); });
            try {
                self->_value = func();
            } catch (...) {
                self->FailImpl(std::current_exception());
                return;
            }
            self->Complete(FutureState::Success);
        });
        return *this;
    }

    void Assign(T value) {
        LeavePending("Cannot assign a value to a future that isn't in the Pending state.");
        _value = std::move(value);
        Complete(FutureState::Success);
    }

    void Fail(std::exception_ptr error) {
        LeavePending("Cannot fail future that isn't in the Pending state.");
        FailImpl(std::move(error));
    }

private:
    using Callbacks = std::vector<FutureCallback<T>>;

    Callbacks& CallbacksFor(FutureState outcome) {
        return outcome == FutureState::Success ? _successCallbacks : _errorCallbacks;
    }

    void LeavePending(const char* refusal) {
        FutureState pending = FutureState::Pending;
        if (!_state.compare_exchange_strong(pending, FutureState::Processing)) throw std::logic_error(refusal);
    }

    IFuture<T>& On(FutureState outcome, const FutureCallback<T>& callback) {
        std::unique_lock lock(_mutex);
        if (_state == outcome) {
            lock.unlock();
            const auto call = [self = this->shared_from_this(), callback] { callback(*self); };
            Dispatcher::isMainThread() ? call() : Dispatcher::InvokeAsync(call);
        } else if (Callbacks& list = CallbacksFor(outcome); std::ranges::find(list, callback) == list.end()) {
            list.push_back(callback);
        }
        return *this;
    }

    void FailImpl(std::exception_ptr error) {
        _error = std::move(error);
        Complete(FutureState::Error);
    }

    void Complete(FutureState outcome) {
        std::unique_lock lock(_mutex);
        _state = outcome;
        Callbacks due = std::exchange(CallbacksFor(outcome), {});
        lock.unlock();
        Dispatcher::InvokeAsync([self = this->shared_from_this(), due = std::move(due)] {
            for (const FutureCallback<T>& callback : due) callback(*self);
        });
    }

    std::mutex _mutex; ///< Makes a change of state and the taking of its callbacks one step.
    Callbacks _errorCallbacks, _successCallbacks;
    std::exception_ptr _error;
    T _value{};
    std::atomic<FutureState> _state = FutureState::Pending;
};

} // namespace Zelvo::Utils::Multithreading
