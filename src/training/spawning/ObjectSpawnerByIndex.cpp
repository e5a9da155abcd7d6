/*
 * Spawns a copy of the template at a given index under a fixed parent and then raises an event; a
 * variable or a random draw can supply the index too, and all three ways end in the same bounds
 * check.
 */
#include "training/spawning/ObjectSpawnerByIndex.h"

#include "base/ItemAt.h"

namespace Zelvo::Utils {

void ObjectSpawnerByIndex::Describe(Type<ObjectSpawnerByIndex>& type) {
    using Self = ObjectSpawnerByIndex;
    type.Field("_parent", &Self::_parent)
        .Field("_templates", &Self::_templates)
        .Field("_onObjectSpawned", &Self::_onObjectSpawned)
        .Operation("SpawnByIndex", Overload<int>(&Self::SpawnByIndex))
        .Operation("SpawnByIndex", Overload<Ref<IntVariable>>(&Self::SpawnByIndex))
        .Operation("SpawnRandomIndex", &Self::SpawnRandomIndex);
}

void ObjectSpawnerByIndex::SpawnByIndex(int index) {
    // ItemAt gives null for an index outside the list. With three templates, 0 to 2 make a copy,
    // while 3 warns and raises no event.
    const Ref<SceneObject>* original = ItemAt(_templates, index);
    if (!original) return DebugManager::LogWarning("Index not available");
    Instantiate(*original, _parent);
    _onObjectSpawned.Invoke();
}

} // namespace Zelvo::Utils
