#include "engine/scene/events/ListenerList.h"

#include "engine/scene/application/Census.h"

#include <algorithm>
#include <unordered_map>

namespace Zelvo::Engine {
namespace {

/// Shorter lists are searched, which is quicker than keeping an index.
constexpr std::size_t IndexedLength = 32;
constexpr std::uint32_t Nowhere = UINT32_MAX;

bool IsAlive(const Listener& listener) { return listener.lifetime.IsAlive(); }

struct ListenerHash {
    std::size_t operator()(const Listener& listener) const {
        return listener.lifetime.Hash() ^ (reinterpret_cast<std::uintptr_t>(listener.target) * 7) ^
               listener.function.Hash();
    }
};

} // namespace

/// For each listener in the list, the position of its last copy; for each position, that of the copy before it.
struct ListenerList::Index {
    explicit Index(const std::vector<Listener>& items) {
        earlier.reserve(items.capacity());
        for (const Listener& listener : items) Append(listener, static_cast<std::uint32_t>(earlier.size()));
    }

    void Append(const Listener& listener, std::uint32_t position) {
        const auto [found, isNew] = last.try_emplace(listener, position);
        earlier.push_back(isNew ? Nowhere : std::exchange(found->second, position));
    }

    std::unordered_map<Listener, std::uint32_t, ListenerHash> last;
    std::vector<std::uint32_t> earlier;
    std::size_t removed = 0; ///< Removed listeners still in place.
};

int ListenerList::CountAlive() const { return static_cast<int>(std::ranges::count_if(Items(), IsAlive)); }

bool ListenerList::Contains(const Listener& listener) const {
    if (_shared && _shared->index) return _shared->index->last.contains(listener);
    return std::ranges::count(Items(), listener) > 0;
}

void ListenerList::Add(const Listener& listener) {
    Shared& shared = ForWriting();
    if (shared.items.size() == shared.items.capacity()) Compact(shared);
    shared.items.push_back(listener);
    if (shared.index) shared.index->Append(listener, static_cast<std::uint32_t>(shared.items.size() - 1));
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
    const auto found = index.last.find(listener);
    if (found == index.last.end()) return;
    const std::uint32_t position = found->second;
    if (const std::uint32_t earlier = index.earlier[position]; earlier == Nowhere) {
        index.last.erase(found);
    } else {
        found->second = earlier;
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
    const auto found = index.last.find(listener);
    if (found == index.last.end()) return;
    for (std::uint32_t position = found->second; position != Nowhere; position = index.earlier[position]) {
        Bury(shared, position);
    }
    index.last.erase(found);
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
        Compact(shared);
    }
}

void ListenerList::Compact(Shared& shared) {
    std::erase_if(shared.items, std::not_fn(IsAlive));
    shared.index.reset();
}

} // namespace Zelvo::Engine
