#include "engine/scene/events/ListenerList.h"

#include "engine/scene/application/Census.h"

#include <algorithm>
#include <bit>

namespace Zelvo::Engine {
namespace {

/// Shorter lists are searched, which is quicker than keeping an index.
constexpr std::size_t IndexedLength = 32;
constexpr std::uint32_t Nowhere = UINT32_MAX;

bool IsAlive(const Listener& listener) { return listener.lifetime.IsAlive(); }

std::uint32_t HashOf(const Listener& listener) {
    const std::size_t mixed =
        listener.lifetime.Hash() ^ (reinterpret_cast<std::uintptr_t>(listener.target) * 7) ^ listener.function.Hash();
    return static_cast<std::uint32_t>((mixed * 0x9E3779B97F4A7C15u) >> 32);
}

} // namespace

/// For each listener in the list, the position of its last copy, in a table that is open and probed in line; and for
/// each position, that of the copy before it. Positions in the table are never of removed listeners.
struct ListenerList::Index {
    struct Slot {
        std::uint32_t position = Nowhere;
        std::uint32_t hash = 0;
    };

    explicit Index(const std::vector<Listener>& items)
        : slots(std::bit_ceil(std::max<std::size_t>(64, 2 * items.size()))) {
        earlier.reserve(items.capacity());
        for (std::size_t position = 0; position < items.size(); ++position) Append(items, position);
    }

    /// The slot of `listener`, or the free one where it would go.
    std::size_t Find(const std::vector<Listener>& items, const Listener& listener, std::uint32_t hash) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (slot.position == Nowhere || (slot.hash == hash && items[slot.position] == listener)) return i;
        }
    }

    /// Takes in the listener at `position`, the end of `items`.
    void Append(const std::vector<Listener>& items, std::size_t position) {
        const std::uint32_t hash = HashOf(items[position]);
        Slot& slot = slots[Find(items, items[position], hash)];
        if (slot.position != Nowhere) {
            earlier.push_back(std::exchange(slot.position, static_cast<std::uint32_t>(position)));
            return;
        }
        earlier.push_back(Nowhere);
        slot = {static_cast<std::uint32_t>(position), hash};
        if (2 * ++used > slots.size()) Grow();
    }

    /// Empties slot `i`, and moves back those after it that would no longer be found.
    void Erase(std::size_t i) {
        const std::size_t mask = slots.size() - 1;
        slots[i] = {};
        --used;
        for (std::size_t j = (i + 1) & mask; slots[j].position != Nowhere; j = (j + 1) & mask) {
            const std::size_t home = slots[j].hash & mask;
            if (((j - home) & mask) < ((j - i) & mask)) continue;
            slots[i] = std::exchange(slots[j], {});
            i = j;
        }
    }

    void Grow() { Rehash(2 * slots.size(), std::identity()); }

    /// Moves the listeners to a table of `size` slots, each at the position that `move` gives for its old one.
    template <class Move>
    void Rehash(std::size_t size, Move move) {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(std::bit_ceil(size)));
        const std::size_t mask = slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.position == Nowhere) continue;
            std::size_t i = slot.hash & mask;
            while (slots[i].position != Nowhere) i = (i + 1) & mask;
            slots[i] = {move(slot.position), slot.hash};
        }
    }

    /// Closes the gaps of the removed listeners, and moves the positions with them. A listener's earlier copies are
    /// never removed ahead of it, so the positions that stay lead only to each other.
    void DropRemoved(std::vector<Listener>& items) {
        std::vector<std::uint32_t> moved(items.size(), Nowhere);
        std::uint32_t kept = 0;
        for (std::size_t position = 0; position < items.size(); ++position) {
            if (!items[position].lifetime.IsSet()) continue;
            moved[position] = kept;
            items[kept] = items[position];
            earlier[kept] = earlier[position] == Nowhere ? Nowhere : moved[earlier[position]];
            ++kept;
        }
        items.resize(kept);
        earlier.resize(kept);
        removed = 0;
        // A table much larger than its listeners would make the next pass cost more than they do.
        if (8 * used < slots.size()) {
            Rehash(std::max<std::size_t>(64, 2 * used), [&](std::uint32_t position) { return moved[position]; });
            return;
        }
        for (Slot& slot : slots) {
            if (slot.position != Nowhere) slot.position = moved[slot.position];
        }
    }

    std::vector<Slot> slots; ///< A power of two of them, at most half used.
    std::size_t used = 0;
    std::vector<std::uint32_t> earlier;
    std::size_t removed = 0; ///< Removed listeners still in place.
};

int ListenerList::CountAlive() const { return static_cast<int>(std::ranges::count_if(Items(), IsAlive)); }

bool ListenerList::Contains(const Listener& listener) const {
    if (_shared && _shared->index) {
        const Index& index = *_shared->index;
        return index.slots[index.Find(_shared->items, listener, HashOf(listener))].position != Nowhere;
    }
    return std::ranges::count(Items(), listener) > 0;
}

void ListenerList::Add(const Listener& listener) {
    // An empty callback could never run, and kept among the others it would look like a removed listener.
    if (!listener.lifetime.IsSet()) return;
    Shared& shared = ForWriting();
    if (shared.items.size() == shared.items.capacity()) {
        Compact(shared);
        // Removals leave their listeners in place, so a list that stays nearly full would close its gaps, and index
        // itself anew, at every addition.
        if (2 * shared.items.size() > shared.items.capacity()) shared.items.reserve(2 * shared.items.capacity());
    }
    shared.items.push_back(listener);
    if (shared.index) shared.index->Append(shared.items, shared.items.size() - 1);
}

void ListenerList::RemoveLast(const Listener& listener) {
    Shared& shared = ForWriting();
    std::vector<Listener>& items = shared.items;
    if (!shared.index && items.size() < IndexedLength) {
        const auto last = std::find(items.rbegin(), items.rend(), listener);
        if (last != items.rend()) items.erase(std::next(last).base());
        return;
    }
    Index& index = IndexOf(shared);
    const std::size_t found = index.Find(items, listener, HashOf(listener));
    const std::uint32_t position = index.slots[found].position;
    if (position == Nowhere) return;
    if (const std::uint32_t earlier = index.earlier[position]; earlier == Nowhere) {
        index.Erase(found);
    } else {
        index.slots[found].position = earlier;
    }
    Bury(shared, position);
    Settle(shared);
}

void ListenerList::RemoveEvery(const Listener& listener) {
    Shared& shared = ForWriting();
    if (!shared.index && shared.items.size() < IndexedLength) {
        std::erase(shared.items, listener);
        return;
    }
    Index& index = IndexOf(shared);
    const std::size_t found = index.Find(shared.items, listener, HashOf(listener));
    const std::uint32_t last = index.slots[found].position;
    if (last == Nowhere) return;
    index.Erase(found);
    for (std::uint32_t position = last; position != Nowhere; position = index.earlier[position]) Bury(shared, position);
    Settle(shared);
}

void ListenerList::Free(Shared* shared) {
    Census::Note(shared->items, false);
    delete shared;
}

ListenerList::Shared& ListenerList::ForWriting() {
    if (!_shared) {
        _shared = new Shared;
    } else if (_shared->holders > 1) {
        auto* own = new Shared;
        std::ranges::copy_if(_shared->items, std::back_inserter(own->items), IsAlive);
        --std::exchange(_shared, own)->holders;
    }
    Census::Note(_shared->items, true);
    return *_shared;
}

ListenerList::Index& ListenerList::IndexOf(Shared& shared) {
    if (!shared.index) shared.index = std::make_unique<Index>(shared.items);
    return *shared.index;
}

void ListenerList::Bury(Shared& shared, std::size_t position) {
    shared.items[position] = {};
    ++shared.index->removed;
}

void ListenerList::Settle(Shared& shared) {
    const std::size_t removed = shared.index->removed;
    if (removed == shared.items.size()) {
        shared.items.clear();
        shared.index.reset();
    } else if (2 * removed > shared.items.size()) {
        shared.index->DropRemoved(shared.items);
    }
}

void ListenerList::Compact(Shared& shared) {
    std::erase_if(shared.items, std::not_fn(IsAlive));
    shared.index.reset();
}

} // namespace Zelvo::Engine
