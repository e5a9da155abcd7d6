#pragma once

#include "engine/scene/objects/SceneObject.h"

namespace Zelvo::Engine {

/// Owns every scene object, runs the components' hooks and frees what was destroyed. For the engine's own use.
class World {
public:
    int NextInstanceId() { return ++_lastInstanceId; }

    SceneObject& Add(std::unique_ptr<SceneObject> object);
    void Remove(SceneObject& object);
    /// Those of templates too, in no order.
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return _objects; }

    /// Grows when any transform's PoseVersion or place among its siblings changes, so a watcher of many can skip them.
    std::uint64_t TransformChanges() const { return _transformChanges; }
    void NoteTransformChange() { ++_transformChanges; }

    /// Lists an enabled component for its start or, once started, for the hooks that it has.
    void Enlist(Component& component);
    void Delist(Component& component);
    void RunStarts();
    void Run(Hook hook);

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void NotifyQuit();

    static void DestroyNow(Object& object);
    void DestroyLater(Object& object) { _doomed.emplace_back(object); }
    void DestroyDoomed();
    /// Keeps the memory of a destroyed object until FreeBuried.
    void Bury(std::unique_ptr<Object> object) { _buried.push_back(std::move(object)); }
    void FreeBuried();

    /// Lists for a pass over many objects, such as a teardown.
    struct Scratch {
        std::vector<SceneObject*> objects;
        std::vector<Component*> components;
    };
    /// Empty lists with the room that the last pass left. A pass within a pass, from a hook, gets lists of its own.
    Scratch TakeScratch() { return std::exchange(_scratch, {}); }
    /// Empties the lists and keeps their room for the next pass.
    void KeepScratch(Scratch lists);

private:
    /// Components by order number, then by time of listing. One that leaves becomes a gap until the next run.
    struct HookList {
        std::vector<Component*> components;
        bool isUntidy = false;
    };

    void Tidy(std::size_t hook);
    template <class Call>
    void Notify(Call call);

    std::atomic<int> _lastInstanceId = 0;
    std::uint64_t _transformChanges = 0;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Ref<Component>> _unstarted, _unstartedBatch;
    std::array<HookList, HookCount> _hooks;
    // Each list has a spare that takes its items while they are dealt with, so that neither gives up its room: a large
    // block freed at every frame's end would make the allocator sweep all the small ones freed before it.
    std::vector<Ref<Object>> _doomed, _doomedBatch;
    std::vector<std::unique_ptr<Object>> _buried, _buriedBatch;
    Scratch _scratch;
};

} // namespace Zelvo::Engine
