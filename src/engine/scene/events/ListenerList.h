#pragma once

#include "engine/scene/events/Callback.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Zelvo::Engine {

/// Listeners in the order they were added. Copies share one array until either changes, so a copy is a snapshot that
/// costs no allocation. Adding and removing take constant time, amortised, however long the list: a long list finds
/// its listeners through an index and leaves a removed one in place, as one that never runs, until they are many.
/// Not thread-safe.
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

    /// May include listeners whose target has died, and removed ones, which are never alive.
    std::span<const Listener> Items() const { return _shared ? std::span(_shared->items) : std::span<Listener>(); }
    int CountAlive() const;
    bool Contains(const Listener& listener) const;

    /// Keeps no listener whose lifetime names nothing, as an empty callback's does.
    void Add(const Listener& listener);
    void RemoveLast(const Listener& listener);
    void RemoveEvery(const Listener& listener);

private:
    struct Index;
    struct Shared {
        std::vector<Listener> items;
        std::unique_ptr<Index> index; ///< Only for long lists, made at a removal.
        int holders = 1;
    };

    static void Free(Shared* shared);
    Shared& ForWriting();
    static Index& IndexOf(Shared& shared);
    /// Leaves a removed listener in place, as one that never runs.
    static void Bury(Shared& shared, std::size_t position);
    /// Closes the gaps once most of the list is buried.
    static void Settle(Shared& shared);
    /// Drops the removed and the dead, and the index with their positions.
    static void Compact(Shared& shared);

    Shared* _shared = nullptr;
};

} // namespace Zelvo::Engine
