/*
 * Uses the items of a set as templates to spawn or as places for another object. Both paths pass
 * their index through CheckIndex first, so a bad one ends in a warning and not in a read outside
 * _items.
 */
#include "state/sets/SceneObjectRuntimeSet.h"

namespace Zelvo::Utils::RuntimeSets {

void SceneObjectRuntimeSet::Describe(Type<SceneObjectRuntimeSet>& type) {
    using Self = SceneObjectRuntimeSet;
    type.Base<RuntimeSetOf<SceneObject>>()
        .Operation("SetParentForSpawn", &Self::SetParentForSpawn)
        .Operation("SpawnByIndex", &Self::SpawnByIndex)
        .Operation("SpawnRandom", &Self::SpawnRandom)
        .Operation("PlaceObjectRandom", &Self::PlaceObjectRandom);
}

void SceneObjectRuntimeSet::SpawnByIndex(int index) {
    if (!CheckIndex(index)) return;
    const Ref<SceneObject> item = _items[index];
    const Transform& pose = item->GetTransform();
    // With a parent set, the copy is made under it and the item's pose is not passed; otherwise
    // the copy gets the item's position and rotation.
    OnSceneObjectSpawned.Invoke(currentParent ? Instantiate(item, currentParent)
                                              : Instantiate(item, pose.Position(), pose.Rotation()));
}

void SceneObjectRuntimeSet::PlaceObjectRandom(Ref<SceneObject> objectToPlace) {
    const int index = App().GetRandom().Index(_items.size());
    if (!CheckIndex(index)) return;
    const Transform& place = _items[index]->GetTransform();
    objectToPlace->GetTransform().SetPositionAndRotation(place.Position(), place.Rotation());
}

bool SceneObjectRuntimeSet::CheckIndex(int index) const {
    // With three items, 0 to 2 pass, while -1 and 3 are refused. An empty set refuses every index.
    if (index >= 0 && index < ItemCount()) return true;
    DebugManager::LogWarning("Index not available");
    return false;
}

} // namespace Zelvo::Utils::RuntimeSets
