#pragma once

#include "state/sets/RuntimeSet.h"

namespace Zelvo::Utils::RuntimeSets {

/// Scene objects or templates, to spawn copies of or to use as places.
class SceneObjectRuntimeSet : public RuntimeSetOf<SceneObject> {
public:
    using SpawnDelegate = Event<Ref<SceneObject>>;

    static void Describe(Type<SceneObjectRuntimeSet>& type);

    /// None spawns at the top of the scene.
    void SetParentForSpawn(Ref<Transform> parent) { currentParent = parent; }
    void SpawnByIndex(int index);
    void SpawnRandom() { SpawnByIndex(App().GetRandom().Index(_items.size())); }
    /// Gives the object the world pose of a random item. An empty set only warns.
    void PlaceObjectRandom(Ref<SceneObject> objectToPlace);

    SpawnDelegate OnSceneObjectSpawned;

private:
    bool CheckIndex(int index) const;

    Ref<Transform> currentParent;
};

} // namespace Zelvo::Utils::RuntimeSets
