#include "engine/scene/objects/World.h"

#include "base/Prefetch.h"
#include "engine/scene/application/Log.h"
#include "engine/scene/description/TypeInfo.h"
#include "engine/scene/objects/Transform.h"

#include <algorithm>

namespace Zelvo::Engine {
namespace {

/// Empties the list, also of what `action` adds, through `spare`, which lends its room to the list meanwhile and keeps
/// the larger room of the two. A large batch does not stay in the cache, so each object is asked for a few turns before
/// its own: as much of it as the handle's class has, since the handle does not say what more it is.
template <class Handle, class Action>
void Drain(std::vector<Handle>& list, std::vector<Handle>& spare, Action action) {
    constexpr std::size_t Lead = 4;
    while (!list.empty()) {
        // Taken out of `spare`, so that an action that drains the same list again finds no batch under way there.
        std::vector<Handle> batch = std::exchange(spare, {});
        batch.swap(list);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (i + Lead < batch.size() && batch[i + Lead]) Prefetch(*batch[i + Lead]);
            action(batch[i]);
        }
        batch.clear();
        if (batch.capacity() > spare.capacity()) spare = std::move(batch);
    }
}

} // namespace

SceneObject& World::Add(std::unique_ptr<SceneObject> object) {
    object->_slot = _objects.size();
    return *_objects.emplace_back(std::move(object));
}

void World::Remove(SceneObject& object) {
    _objects.back()->_slot = object._slot;
    std::swap(_objects[object._slot], _objects.back());
    Bury(std::move(_objects.back()));
    _objects.pop_back();
}

void World::Enlist(Component& component) {
    if (&component == &component.GetTransform()) return; // it has neither a start nor any hook
    if (!component._isStarted) {
        _unstarted.emplace_back(component);
        return;
    }
    for (std::size_t hook = 0; hook < HookCount; ++hook) {
        if (!component._type->HasHook(hook) || component._hookSlots[hook] >= 0) continue;
        component._hookSlots[hook] = static_cast<int>(_hooks[hook].components.size());
        _hooks[hook].components.push_back(&component);
        _hooks[hook].isUntidy = true;
    }
}

void World::Delist(Component& component) {
    for (std::size_t hook = 0; hook < HookCount; ++hook) {
        const int slot = std::exchange(component._hookSlots[hook], -1);
        if (slot < 0) continue;
        _hooks[hook].components[slot] = nullptr;
        _hooks[hook].isUntidy = true;
    }
}

void World::RunStarts() {
    Drain(_unstarted, _unstartedBatch, [this](const Ref<Component>& waiting) {
        Component* component = waiting.Get();
        if (!component || !component->_isRunning || component->_isStarted) return;
        component->_isStarted = true;
        Enlist(*component);
        Contained(component, [&] { component->OnStart(); });
    });
}

void World::Run(Hook hook) {
    static constexpr std::array Calls{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnAfterFrame,
                                      &Component::OnGui};
    const auto index = static_cast<std::size_t>(hook);
    if (_hooks[index].isUntidy) Tidy(index);

    // By index and up to today's count: a hook may list more components, which wait for the next run. A large list
    // does not stay in the cache, so each component is asked for a few turns ahead of its own: where its class is
    // named, and where the fields of its class begin.
    constexpr std::size_t Lead = 2;
    const std::vector<Component*>& components = _hooks[index].components;
    const auto call = Calls[index];
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (i + Lead < count && components[i + Lead]) {
            const auto* bytes = reinterpret_cast<const char*>(components[i + Lead]);
            __builtin_prefetch(bytes);
            __builtin_prefetch(bytes + sizeof(Component) - 1);
        }
        if (Component* component = components[i]) Contained(component, [&] { (component->*call)(); });
    }
}

void World::Tidy(std::size_t hook) {
    std::vector<Component*>& components = _hooks[hook].components;
    const auto order = [](const Component* component) { return component->_type->FrameOrder(); };
    std::erase(components, nullptr);
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->_hookSlots[hook] = static_cast<int>(i);
    _hooks[hook].isUntidy = false;
}

template <class Call>
void World::Notify(Call call) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (!component || !component->_isCreated || !component->Owner().IsActiveInScene()) continue;
        Contained(component, [&] { call(*component); });
    }
}

void World::NotifyFocus(bool hasFocus) {
    Notify([=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::NotifyPause(bool isPaused) {
    Notify([=](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::NotifyQuit() {
    Notify([](Component& component) { component.OnApplicationQuit(); });
}

void World::DestroyNow(Object& object) { object.TearDown(); }

void World::DestroyDoomed() { Drain(_doomed, _doomedBatch, Engine::DestroyNow); }

void World::FreeBuried() {
    Drain(_buried, _buriedBatch, [](std::unique_ptr<Object>& object) { object.reset(); });
}

void World::KeepScratch(Scratch lists) {
    lists.objects.clear();
    lists.components.clear();
    if (lists.objects.capacity() > _scratch.objects.capacity()) _scratch.objects = std::move(lists.objects);
    if (lists.components.capacity() > _scratch.components.capacity()) {
        _scratch.components = std::move(lists.components);
    }
}

} // namespace Zelvo::Engine
