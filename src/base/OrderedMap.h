#pragma once

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zelvo {

/// A map that is walked in the order of insertion. Lookups take constant time, a removal linear time.
/// Adding or removing invalidates iterators and pointers. Do not change a key through an iterator.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Set(entry.first, entry.second);
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool Contains(const K& key) const { return _slots.contains(key); }
    const V* Find(const K& key) const {
        const auto slot = _slots.find(key);
        return slot == _slots.end() ? nullptr : &_entries[slot->second].second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// Adds a default value when the key is new.
    V& operator[](const K& key) {
        const auto [slot, isNew] = _slots.try_emplace(key, _entries.size());
        return isNew ? _entries.emplace_back(key, V()).second : _entries[slot->second].second;
    }

    /// A key that is there keeps its place.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }

    /// Throws when the key is there.
    void Add(const K& key, V value) {
        if (Contains(key)) throw std::invalid_argument("An item with the same key has already been added.");
        Set(key, std::move(value));
    }

    bool Remove(const K& key) {
        const auto removed = _slots.extract(key);
        if (!removed) return false;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
        for (auto& [other, slot] : _slots) slot -= slot > removed.mapped() ? 1 : 0;
        return true;
    }

    void Clear() {
        _entries.clear();
        _slots.clear();
    }

private:
    std::vector<Entry> _entries;
    std::unordered_map<K, std::size_t> _slots;
};

} // namespace Zelvo
