/*
 * Finds components by walking scene objects, with one set of functions for both the first match
 * and all matches. Run packs the request into a Walk and picks the direction. A non-null result
 * ends the walk at every level, and Own is where that result arises.
 */
#include "engine/scene/objects/Lookups.h"

#include "engine/scene/application/Application.h"
#include "engine/scene/objects/Transform.h"

namespace Zelvo::Engine {
namespace {

struct Walk {
    bool (*matches)(Component*, const void*);
    const void* context;
    std::vector<Component*>* all;
    Include include;

    bool Enters(const SceneObject& object) const { return include == Include::Inactive || object.IsActiveSelf(); }

    Component* Own(const SceneObject& object) const {
        for (const auto& component : object.Components()) {
            if (!matches(component.get(), context)) continue;
            if (!all) return component.get();
            all->push_back(component.get());
        }
        // Also reached after collecting into `all`: the null keeps the callers walking, so Run
        // then returns null and the matches are in the list.
        return nullptr;
    }

    Component* Down(const SiblingList& siblings) const {
        for (const Transform* sibling : siblings.Items()) {
            // Leaves out the whole subtree, so active children of a switched-off object are not
            // found either.
            if (!Enters(sibling->Owner())) continue;
            if (Component* found = Down(sibling->Owner())) return found;
        }
        return nullptr;
    }

    Component* Down(const SceneObject& object) const {
        if (Component* found = Own(object)) return found;
        return Down(object.GetTransform().ChildList());
    }

    Component* Up(const SceneObject& start) const {
        for (Ref<Transform> level = start.GetTransform(); level; level = level->Parent()) {
            // The start is exempt from the filter. Unlike in Down, a switched-off level is only
            // passed over, and the climb goes on to its parents.
            if (&level->Owner() != &start && !Enters(level->Owner())) continue;
            if (Component* found = Own(level->Owner())) return found;
        }
        return nullptr;
    }

    Component* Everywhere() const {
        for (const Ref<Scene>& scene : App().Scenes().All()) {
            if (Component* found = Down(scene->RootList())) return found;
        }
        return nullptr;
    }
};

} // namespace

Component* ComponentSearch::Run(bool (*matches)(Component*, const void*), const void* context,
                                std::vector<Component*>* all) const {
    const Walk walk{matches, context, all, include};
    switch (reach) {
    case Reach::Own: return walk.Own(*start);
    // Goes straight to the object, so the start is searched even if switched off.
    case Reach::Children: return walk.Down(*start);
    case Reach::Parents: return walk.Up(*start);
    case Reach::Scenes: return walk.Everywhere();
    }
    return nullptr;
}

} // namespace Zelvo::Engine
