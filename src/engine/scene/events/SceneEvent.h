#pragma once

#include "engine/scene/description/Codecs.h"
#include "engine/scene/events/Event.h"
#include "engine/scene/events/WiredCalls.h"

namespace Zelvo::Engine {

/// An event that a scene file can wire. It runs the wired calls, then the listeners added at run time, and otherwise
/// behaves as Event does. Removals, RemoveAll and ListenerCount concern only the run-time listeners.
template <class... Args>
class SceneEvent : public Listeners<Removal::EveryMatch, Args...> {
public:
    void Invoke(Args... args) const {
        if (_wired.IsEmpty()) [[likely]]
            return this->CallCurrent(args...);
        InvokeWired(args...);
    }

    std::span<const WiredCall> Wired() const { return _wired.Items(); }

private:
    friend struct Codec<SceneEvent>;

    /// Out of line, so that a raise of an event that a scene file left alone stays small where it is inlined.
    [[gnu::noinline]] void InvokeWired(const Args&... args) const {
        // The wired calls may add listeners, which this raise does not run.
        const ListenerList snapshot = this->Snapshot();
        const std::array<ValueView, sizeof...(Args)> arguments{ValueView::Of(args)...};
        _wired.Invoke(arguments);
        this->CallEach(snapshot, args...);
    }

    WiredCalls _wired;
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static void Read(SceneEvent<Args...>& event, const Json& node, Reader& reader) {
        const std::array<const ValueType*, sizeof...(Args)> types{&ValueTypeOf<std::remove_cvref_t<Args>>...};
        event._wired.Read(node, types, reader);
    }
    static Json Write(const SceneEvent<Args...>&) { return nullptr; }
    static void Copy(SceneEvent<Args...>& to, const SceneEvent<Args...>& from) { to._wired = from._wired; }
    static void Visit(SceneEvent<Args...>& event, ReferenceVisitor& visitor) { event._wired.Visit(visitor); }
};

} // namespace Zelvo::Engine
