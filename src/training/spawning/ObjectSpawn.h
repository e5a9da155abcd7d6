#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

using BroadcastTransformEvent = SceneEvent<Ref<Transform>>;

/// Chooses a start point, and puts objects at a place.
class ObjectPlacer : public Component {
public:
    enum class StartPointSelection { ByParameter, Random };

    static void Describe(Type<ObjectPlacer>& type);

    Ref<Transform> Place() const { return place; }
    void SetPlace(Ref<Transform> value) { place = value; }

    /// None when the list has no such point.
    Ref<Transform> GetStartPoint();
    void PlaceObject(Ref<Transform> objectRef) {
        objectRef->SetPositionAndRotation(place->Position(), place->Rotation());
    }

private:
    StartPointSelection startPointSelection = StartPointSelection::ByParameter;
    int selectedStartPoint = 0;
    std::vector<Ref<Transform>> startPoints;
    Ref<Transform> place;
};

/// Copies a template to the top of the scene by itself, and announces where the ObjectPlacer beside it would put it.
/// Deprecated. Use ObjectSpawner.
class ObjectSpawn : public Component {
public:
    enum class SpawnMoment { OnCreate, OnStart, Custom };

    static void Describe(Type<ObjectSpawn>& type);

    Ref<SceneObject> SpawnedObject() const { return spawnedObject; }

    BroadcastTransformEvent OnObjectSpawnedBroadcastPlace;
    BroadcastTransformEvent OnObjectSpawnedReady; ///< With the copy, at the end of the frame, if it has lived so long.

protected:
    void OnCreate() override { SpawnIfDue(SpawnMoment::OnCreate); }
    void OnStart() override { SpawnIfDue(SpawnMoment::OnStart); }

    virtual void Spawn();
    virtual Ref<SceneObject> CreateObject() { return Instantiate(original); }

private:
    void SpawnIfDue(SpawnMoment moment);
    Routine Announce(Ref<SceneObject> copy);

    SpawnMoment spawnMoment = SpawnMoment::OnCreate;
    float spawnDelay = 0;
    Ref<SceneObject> original;
    Ref<SceneObject> spawnedObject;
};

} // namespace Zelvo::Utils
