#pragma once

#include "training/transforms/TransformOf.h"

namespace Zelvo::Utils {

/// Copies a template on request, and remembers the latest copy.
class ObjectSpawner : public Component {
public:
    static void Describe(Type<ObjectSpawner>& type);

    Ref<SceneObject> SpawnedObject() const { return _spawnedObject; }
    void SetSpawnedObject(Ref<SceneObject> object) { _spawnedObject = object; }

    void SpawnObject();
    /// Destroys the latest copy at the end of the frame.
    void DestroyObject();

private:
    Ref<SceneObject> _template;
    TransformReference _parent; ///< The top of the scene when it holds none.
    SceneEvent<> _onObjectSpawned;
    SceneEvent<Ref<SceneObject>> _onObjectSpawnedBroadcast;
    Ref<SceneObject> _spawnedObject;
};

} // namespace Zelvo::Utils
