#pragma once

#include "state/logging/DebugManager.h"
#include "state/variables/VariableValues.h"

namespace Zelvo::Utils::RuntimeSets {

/// A list of objects that is collected while the application runs, as seen by those who do not know its item type.
/// An item of another type is refused with a warning, and none is ignored.
class RuntimeSet : public Asset {
public:
    using NamedTimes = std::vector<std::pair<std::string, DateTime>>;

    static void Describe(Type<RuntimeSet>& type);

    virtual int ItemCount() const { return _itemCount; }
    /// A destroyed item stays in the set, and its name reads as empty.
    virtual std::vector<std::string> ItemNames() const = 0;
    /// Each added item's name with the local time of its addition, oldest first.
    virtual NamedTimes ItemsWithTimestamp() const { return _itemsWithTimestamp; }

    virtual bool Contains(Ref<Object> item) const = 0;
    void Add(Ref<Object> item) { AddObject(item); }
    void Remove(Ref<Object> item) { RemoveObject(item); }
    /// Raises no event.
    virtual void Clear() = 0;

    SceneEvent<> OnItemAdded, OnItemListAdded, OnItemRemoved;

protected:
    // For a kind that does not answer from a list of its own.
    virtual void SetItemCount(int count) { _itemCount = count; }
    virtual void SetItemsWithTimestamp(NamedTimes times) { _itemsWithTimestamp = std::move(times); }

    // Named apart, so that a typed set's Add and Remove are never ambiguous.
    virtual void AddObject(Ref<Object> item) = 0;
    virtual void RemoveObject(Ref<Object> item) = 0;

private:
    int _itemCount = 0;
    NamedTimes _itemsWithTimestamp;
};

/// A runtime set of Ts.
template <class T>
class RuntimeSetOf : public RuntimeSet {
public:
    using ItemList = std::vector<Ref<T>>;
    using AddedTime = std::pair<Ref<T>, DateTime>;

    static void Describe(Type<RuntimeSetOf>& type);

    /// In the order of addition. Walk a copy if the walk may change the set.
    const ItemList& Items() const { return _items; }
    const std::vector<AddedTime>& AddedTimes() const { return _addedTimes; }
    Ref<T> LastItemAdded() const { return _lastItemAdded; }
    Ref<T> LastItemRemoved() const { return _lastItemRemoved; }

    int ItemCount() const override { return static_cast<int>(_items.size()); }
    std::vector<std::string> ItemNames() const override;
    NamedTimes ItemsWithTimestamp() const override;
    bool Contains(Ref<Object> item) const override { return Accepts(item, "contain") && Holds(item.As<T>()); }

    virtual void Add(Ref<T> item);
    /// Takes the first occurrence.
    virtual void Remove(Ref<T> item);
    /// Adds each, and then raises OnItemListAdded.
    virtual void AddList(ItemList list);
    /// In these two, `other` may be this very set.
    virtual void AddSet(Ref<RuntimeSetOf> other) { AddEach(other->Items()); }
    virtual void CopySet(Ref<RuntimeSetOf> other);
    void Clear() override;

protected:
    void OnEnable() override;

    ItemList _items;
    Ref<T> _lastItemAdded, _lastItemRemoved;
    bool _allowDuplicated = false;
    bool _debugToConsole = false;
    /// Begins with `_onEnableItems`, and stays loaded across scenes.
    bool _keepItemsBetweenScenes = false;
    ItemList _onEnableItems;
    std::vector<AddedTime> _addedTimes;

private:
    void AddObject(Ref<Object> item) override {
        if (Accepts(item, "store")) Add(item.As<T>());
    }
    void RemoveObject(Ref<Object> item) override {
        if (Accepts(item, "store")) Remove(item.As<T>());
    }
    void AddEach(ItemList snapshot) {
        for (const Ref<T>& item : snapshot) Add(item);
    }
    bool Holds(Ref<T> item) const { return std::ranges::find(_items, item) != _items.end(); }
    bool Accepts(Ref<Object> item, std::string_view verb) const;
    void LogChange(Ref<T> item, std::string_view change) const;
};

template <class T>
void RuntimeSetOf<T>::Describe(Type<RuntimeSetOf>& type) {
    using Self = RuntimeSetOf;
    type.template Base<RuntimeSet>()
        .Field("_items", &Self::_items)
        .Field("_allowDuplicated", &Self::_allowDuplicated)
        .Field("_debugToConsole", &Self::_debugToConsole)
        .Field("_keepItemsBetweenScenes", &Self::_keepItemsBetweenScenes)
        .Field("_onEnableItems", &Self::_onEnableItems)
        .Property("LastItemAdded", &Self::LastItemAdded)
        .Property("LastItemRemoved", &Self::LastItemRemoved)
        .Operation("AddList", &Self::AddList)
        .Operation("AddSet", &Self::AddSet)
        .Operation("CopySet", &Self::CopySet);
    // Wired calls go through the untyped face, which refuses what does not fit; but only a typed call makes a path
    // name a component rather than its object.
    if constexpr (std::is_base_of_v<Component, T>) type.Operation("Add", &Self::Add).Operation("Remove", &Self::Remove);
}

template <class T>
std::vector<std::string> RuntimeSetOf<T>::ItemNames() const {
    std::vector<std::string> names;
    for (const Ref<T>& item : _items) names.push_back(NameOf(item));
    return names;
}

template <class T>
RuntimeSet::NamedTimes RuntimeSetOf<T>::ItemsWithTimestamp() const {
    NamedTimes times;
    for (const auto& [item, time] : _addedTimes) times.emplace_back(NameOf(item), time);
    return times;
}

template <class T>
void RuntimeSetOf<T>::Add(Ref<T> item) {
    if (!_allowDuplicated && Holds(item)) return;
    _items.push_back(item);
    _addedTimes.emplace_back(item, App().GetClock().Now());
    _lastItemAdded = item;
    LogChange(item, "added");
    OnItemAdded.Invoke();
}

template <class T>
void RuntimeSetOf<T>::Remove(Ref<T> item) {
    const auto held = std::ranges::find(_items, item);
    if (held == _items.end()) return;
    _items.erase(held);
    const auto time = std::ranges::find(_addedTimes, item, &AddedTime::first);
    if (time != _addedTimes.end()) _addedTimes.erase(time);
    _lastItemRemoved = item;
    LogChange(item, "removed");
    OnItemRemoved.Invoke();
}

template <class T>
void RuntimeSetOf<T>::AddList(ItemList list) {
    AddEach(std::move(list));
    OnItemListAdded.Invoke();
}

template <class T>
void RuntimeSetOf<T>::CopySet(Ref<RuntimeSetOf> other) {
    ItemList snapshot = other->Items();
    Clear();
    AddEach(std::move(snapshot));
}

template <class T>
void RuntimeSetOf<T>::Clear() {
    _items.clear();
    _addedTimes.clear();
    _lastItemAdded = _lastItemRemoved = nullptr;
}

template <class T>
void RuntimeSetOf<T>::OnEnable() {
    if (!_keepItemsBetweenScenes) return;
    _items = _onEnableItems;
    if (_debugToConsole)
        DebugManager::Log(fmt::format("Runtime Set {}. {} items restored on enable", Name(), _items.size()));
    KeepLoaded();
}

template <class T>
bool RuntimeSetOf<T>::Accepts(Ref<Object> item, std::string_view verb) const {
    if (!item) return false;
    if (item.As<T>()) return true;
    DebugManager::LogWarning(
        fmt::format("Item {} is not of type {}; {} cannot {} it", item->Name(), ShortTypeName(typeid(T)), Name(), verb),
        this);
    return false;
}

template <class T>
void RuntimeSetOf<T>::LogChange(Ref<T> item, std::string_view change) const {
    if (!_debugToConsole) return;
    DebugManager::Log(fmt::format("Runtime Set {}. Item {} {}", Name(), ScriptableVariables::ValueText(item), change));
}

} // namespace Zelvo::Utils::RuntimeSets

namespace Zelvo {
using namespace Utils::RuntimeSets;
}
