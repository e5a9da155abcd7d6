#pragma once

#include "engine/scene/events/ListenerList.h"

namespace Zelvo::Engine {

/// Logs the exception that is being handled, against the listener's target.
void LogListenerFailure(const Listener& listener);

/// Which of several equal listeners a removal takes.
enum class Removal { LastMatch, EveryMatch };

/// The run-time listeners of an Event or a SceneEvent. Each is a target and a member function (or a static function):
/// it is removed by naming it again, and dropped when its target dies. Duplicates each run.
template <Removal Takes, class... Args>
class Listeners {
public:
    void Add(const Callback<Args...>& callback) { _listeners.Add(callback.Erased()); }

    void Remove(const Callback<Args...>& callback) {
        if constexpr (Takes == Removal::LastMatch) {
            _listeners.RemoveLast(callback.Erased());
        } else {
            _listeners.RemoveEvery(callback.Erased());
        }
    }

    template <class Target, class Method>
    void Add(const Target& target, Method method) {
        Add(Callback<Args...>(target, method));
    }

    /// An empty target has no listeners to remove.
    template <class Target, class Method>
    void Remove(const Target& target, Method method) {
        if (target) Remove(Callback<Args...>(target, method));
    }

    void RemoveAll() { _listeners = {}; }
    bool Contains(const Callback<Args...>& callback) const { return _listeners.Contains(callback.Erased()); }
    int ListenerCount() const { return _listeners.CountAlive(); }

protected:
    ListenerList Snapshot() const { return _listeners; }

    static void CallEach(const ListenerList& snapshot, const Args&... args) {
        for (const Listener& listener : snapshot.Items()) Callback<Args...>::Call(listener, args...);
    }

    /// Calls the listeners that there are now, as CallEach(Snapshot()) does. A lone listener, the commonest case, is
    /// called where it is, with no snapshot, which spares a write to the shared count before and after the call: Call
    /// is done with it before it may be removed. Inlined, as a variable's write is mostly this; the longer lists are
    /// called out of line.
    [[gnu::always_inline]] void CallCurrent(const Args&... args) const {
        const std::span<const Listener> items = _listeners.Items();
        if (items.size() == 1) [[likely]]
            return Callback<Args...>::Call(items.front(), args...);
        if (!items.empty()) [[unlikely]]
            CallSnapshot(args...);
    }

    [[gnu::noinline]] void CallSnapshot(const Args&... args) const { CallEach(Snapshot(), args...); }

private:
    ListenerList _listeners;
};

/// The plain multicast event. Re-entrant; it runs the listeners that it had when it was raised, and allocates nothing.
template <class... Args>
class Event : public Listeners<Removal::LastMatch, Args...> {
public:
    /// A listener's exception skips the rest and reaches the caller.
    void Invoke(Args... args) const { this->CallCurrent(args...); }

    /// A listener's exception is logged, and the rest still run.
    void InvokeContained(Args... args) const {
        const ListenerList snapshot = this->Snapshot();
        for (const Listener& listener : snapshot.Items()) {
            try {
                Callback<Args...>::Call(listener, args...);
            } catch (...) {
                LogListenerFailure(listener);
            }
        }
    }
};

} // namespace Zelvo::Engine
