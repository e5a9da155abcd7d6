/*
 * Makes copies of one template under a chosen parent and destroys the latest on request. Both
 * operations share one reference, which each spawn overwrites, so an earlier copy stays in the
 * scene but DestroyObject no longer reaches it.
 */
#include "training/spawning/ObjectSpawner.h"

namespace Zelvo::Utils {

void ObjectSpawner::Describe(Type<ObjectSpawner>& type) {
    type.Field("_template", &ObjectSpawner::_template)
        .Field("_parent", &ObjectSpawner::_parent)
        .Field("_onObjectSpawned", &ObjectSpawner::_onObjectSpawned)
        .Field("_onObjectSpawnedBroadcast", &ObjectSpawner::_onObjectSpawnedBroadcast)
        .Field("_spawnedObject", &ObjectSpawner::_spawnedObject)
        .Property("SpawnedObject", &ObjectSpawner::SpawnedObject, &ObjectSpawner::SetSpawnedObject)
        .Operation("SpawnObject", &ObjectSpawner::SpawnObject)
        .Operation("DestroyObject", &ObjectSpawner::DestroyObject);
}

void ObjectSpawner::SpawnObject() {
    // The reference is set before either event, so a listener can already read the new copy. The
    // local keeps the second event on this copy even if a listener of the first spawns another.
    const Ref<SceneObject> copy = _spawnedObject = Instantiate(_template, TransformOf(_parent));
    _onObjectSpawned.Invoke();
    _onObjectSpawnedBroadcast.Invoke(copy);
}

void ObjectSpawner::DestroyObject() {
    if (!_spawnedObject) return DebugManager::LogWarning("No object to destroy.");
    Destroy(_spawnedObject);
}

} // namespace Zelvo::Utils
