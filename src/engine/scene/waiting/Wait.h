#pragma once

#include "engine/scene/objects/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <vector>

namespace Zelvo::Engine {

/// A suspended Routine or Async, as whatever it waits for sees it.
class Coroutine : public Tracked {
public:
    virtual void Resume() = 0;
    /// Whether the object that it is a member function of has died, so that none of its code may run again.
    virtual bool IsOrphaned() const { return false; }
};

/// Thrown at whoever awaits work that was given up. It is never logged.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("The operation was canceled.") {}
};

/// The coroutines that wait for one thing to end.
class Waiters {
public:
    void Add(Coroutine& coroutine) { _coroutines.emplace_back(coroutine); }
    void ResumeNow();
    /// With the next finished async work, for endings that happen in the middle of something else.
    void ResumeSoon();

private:
    std::vector<Ref<Coroutine>> _coroutines;
};

/// When in a frame a wait is looked at.
enum class WaitPhase { PhysicsStep, Frame, EndOfFrame };

/// The base of the polled waits, which a Routine or an Async may co_await. A wait always suspends, and never resumes
/// in the phase that began it: one of WaitPhase::Frame lasts at least until the next frame, and one of
/// WaitPhase::PhysicsStep that begins within a physics step lasts until the next step.
class Wait {
public:
    explicit Wait(WaitPhase phase = WaitPhase::Frame) : _phase(phase) {}
    virtual ~Wait() = default;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Park(waiter.promise());
    }
    void await_resume() const {
        if (_failure) std::rethrow_exception(_failure);
    }

protected:
    /// An exception from here is thrown at the waiter.
    virtual bool IsOver() { return true; }

private:
    friend class Scheduler;

    void Park(Coroutine& waiter);

    WaitPhase _phase;
    std::exception_ptr _failure;
};

class NextFrame : public Wait {};

/// Resumes after this frame's drawing.
class EndOfFrame : public Wait {
public:
    EndOfFrame() : Wait(WaitPhase::EndOfFrame) {}
};

class NextPhysicsStep : public Wait {
public:
    NextPhysicsStep() : Wait(WaitPhase::PhysicsStep) {}
};

/// Scaled time.
class Seconds : public Wait {
public:
    explicit Seconds(double seconds);

private:
    bool IsOver() override;
    double _due;
};

/// Time that ignores the time scale.
class RealSeconds : public Wait {
public:
    explicit RealSeconds(double seconds);

private:
    bool IsOver() override;
    double _due;
};

/// Resumes in the first later frame in which the predicate holds.
class Until : public Wait {
public:
    explicit Until(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}

private:
    bool IsOver() override { return _predicate(); }
    std::function<bool()> _predicate;
};

} // namespace Zelvo::Engine
