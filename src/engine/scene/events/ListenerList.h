#pragma once

#include "engine/scene/events/Callback.h"

#include <span>
#include <utility>
#include <vector>

namespace Zelvo::Engine {

/// Listeners in the order they were added. Copies share one array until either changes, so a copy is a snapshot that
/// costs no allocation. Not thread-safe.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList& other) : _shared(other._shared) {
        if (_shared) ++_shared->holders;
    }
    ListenerList& operator=(ListenerList other) {
        std::swap(_shared, other._shared);
        return *this;
    }
    ~ListenerList() {
        if (_shared && --_shared->holders == 0) Free(_shared);
    }

    /// May include listeners whose target has died.
    std::span<const Listener> Items() const { return _shared ? std::span(_shared->items) : std::span<Listener>(); }
    int CountAlive() const;
    bool Contains(const Listener& listener) const;

    void Add(const Listener& listener);
    void RemoveLast(const Listener& listener);
    void RemoveEvery(const Listener& listener);

private:
    struct Shared {
        std::vector<Listener> items;
        int holders = 1;
    };

    static void Free(Shared* shared);
    std::vector<Listener>& ForWriting();

    Shared* _shared = nullptr;
};

} // namespace Zelvo::Engine
