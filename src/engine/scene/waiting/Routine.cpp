/*
 * Drives a chain of nested coroutines as one run. Step resumes whichever frame is innermost;
 * awaiting a nested Routine transfers control straight into it, and its end transfers straight
 * back to its caller. Once the root is done, the run logs its failure, frees the frames and
 * resumes the waiters.
 */
#include "engine/scene/waiting/Routine.h"

#include "engine/scene/application/Log.h"

#include <optional>

namespace Zelvo::Engine {

/// One started routine, with the routines nested in it.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    RoutineRun(Routine root, Ref<const Object> owner) : _root(std::move(root)), _owner(owner) {
        _root->_handle.promise()._run = this;
    }

    bool IsRunning() const { return !_isOver; }
    void AddWaiter(Coroutine& waiter) { _waiters.Add(waiter); }
    void Begin() { Step(_root->_handle); }

    void Step(Routine::Handle innermost) {
        // The resumed code may drop the last handle to this run, so this reference keeps the
        // members below alive.
        const auto self = shared_from_this();
        _isStepping = true;
        innermost.resume();
        _isStepping = false;

        if (_root->_handle.done()) {
            _isOver = true;
            if (const auto failure = _root->_handle.promise()._failure) Log::Exception(failure, _owner);
            _root.reset();
            _waiters.ResumeNow();
        } else if (_isOver) {
            _root.reset();
        }
    }

    void Stop() {
        if (std::exchange(_isOver, true)) return;
        const auto self = shared_from_this();
        // A frame can't be destroyed while it executes, so a routine that stops itself is only
        // marked here, and Step frees it once it suspends.
        if (!_isStepping) _root.reset();
        _waiters.ResumeSoon();
    }

private:
    std::optional<Routine> _root;
    Ref<const Object> _owner;
    Waiters _waiters;
    bool _isStepping = false;
    bool _isOver = false;
};

void Routine::promise_type::Resume() { _run->Step(Handle::from_promise(*this)); }

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    // Taking the caller's run makes a wait at any depth resume through the same Step.
    _handle.promise()._run = caller.promise()._run;
    _handle.promise()._caller = caller;
    return _handle;
}

void Routine::await_resume() const {
    if (const auto failure = _handle.promise()._failure) std::rethrow_exception(failure);
}

RoutineHandle::RoutineHandle(Routine routine, Ref<const Object> owner)
    : _run(std::make_shared<RoutineRun>(std::move(routine), owner)) {}

bool RoutineHandle::IsRunning() const { return _run && _run->IsRunning(); }
void RoutineHandle::Begin() const { _run->Begin(); }
void RoutineHandle::AddWaiter(Coroutine& waiter) const { _run->AddWaiter(waiter); }

void RoutineHandle::Stop() const {
    if (_run) _run->Stop();
}

} // namespace Zelvo::Engine
