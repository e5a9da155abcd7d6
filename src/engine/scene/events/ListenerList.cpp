#include "engine/scene/events/ListenerList.h"

#include "engine/scene/application/Census.h"

#include <algorithm>

namespace Zelvo::Engine {
namespace {

bool IsAlive(const Listener& listener) { return listener.lifetime.IsAlive(); }

} // namespace

int ListenerList::CountAlive() const { return static_cast<int>(std::ranges::count_if(Items(), IsAlive)); }
bool ListenerList::Contains(const Listener& listener) const { return std::ranges::count(Items(), listener) > 0; }

void ListenerList::Add(const Listener& listener) {
    std::vector<Listener>& items = ForWriting();
    if (items.size() == items.capacity()) std::erase_if(items, std::not_fn(IsAlive));
    items.push_back(listener);
}

void ListenerList::RemoveLast(const Listener& listener) {
    std::vector<Listener>& items = ForWriting();
    const auto last = std::find(items.rbegin(), items.rend(), listener);
    if (last != items.rend()) items.erase(std::next(last).base());
}

void ListenerList::RemoveEvery(const Listener& listener) { std::erase(ForWriting(), listener); }

void ListenerList::Free(Shared* shared) {
    Census::Note(shared->items, false);
    delete shared;
}

std::vector<Listener>& ListenerList::ForWriting() {
    if (!_shared) {
        _shared = new Shared;
    } else if (_shared->holders > 1) {
        auto* own = new Shared{_shared->items};
        --std::exchange(_shared, own)->holders;
    }
    Census::Note(_shared->items, true);
    return _shared->items;
}

} // namespace Zelvo::Engine
