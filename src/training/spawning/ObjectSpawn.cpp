/*
 * Creates an object at a chosen moment, at once or after a delay, and announces it in two steps:
 * first the start point, if an ObjectPlacer is present, then the copy itself at the end of the
 * frame.
 */
#include "training/spawning/ObjectSpawn.h"

#include "base/ItemAt.h"

namespace Zelvo::Utils {

void ObjectPlacer::Describe(Type<ObjectPlacer>& type) {
    type.Field("startPointSelection", &ObjectPlacer::startPointSelection)
        .Field("selectedStartPoint", &ObjectPlacer::selectedStartPoint)
        .Field("startPoints", &ObjectPlacer::startPoints)
        .Field("place", &ObjectPlacer::place)
        .Property("Place", &ObjectPlacer::Place, &ObjectPlacer::SetPlace)
        .Operation("PlaceObject", &ObjectPlacer::PlaceObject);
}

Ref<Transform> ObjectPlacer::GetStartPoint() {
    if (startPointSelection == StartPointSelection::Random) {
        // The random choice overwrites the selected index, so each call may give another point.
        selectedStartPoint = App().GetRandom().Index(startPoints.size());
    }
    return ItemOrEmpty(startPoints, selectedStartPoint);
}

void ObjectSpawn::Describe(Type<ObjectSpawn>& type) {
    type.Field("spawnMoment", &ObjectSpawn::spawnMoment)
        .Field("spawnDelay", &ObjectSpawn::spawnDelay)
        .Field("template", &ObjectSpawn::original)
        .Field("OnObjectSpawnedBroadcastPlace", &ObjectSpawn::OnObjectSpawnedBroadcastPlace)
        .Field("OnObjectSpawnedReady", &ObjectSpawn::OnObjectSpawnedReady)
        .Property("SpawnedObject", &ObjectSpawn::SpawnedObject);
}

void ObjectSpawn::SpawnIfDue(SpawnMoment moment) {
    if (moment != spawnMoment) return;
    // A delay of 0 or less spawns within this call, a delay of 2 through CallAfter.
    if (spawnDelay <= 0) return Spawn();
    CallAfter(spawnDelay, &ObjectSpawn::Spawn);
}

void ObjectSpawn::Spawn() {
    spawnedObject = CreateObject();
    // The copy is handed over as an argument, so a later spawn that replaces spawnedObject does
    // not change which one is announced.
    StartRoutine(Announce(spawnedObject));
}

Routine ObjectSpawn::Announce(Ref<SceneObject> copy) {
    if (const auto placer = GetComponent<ObjectPlacer>()) OnObjectSpawnedBroadcastPlace.Invoke(placer->GetStartPoint());
    co_await EndOfFrame();
    // The copy may have been destroyed during the wait.
    if (copy) OnObjectSpawnedReady.Invoke(copy->GetTransform());
}

} // namespace Zelvo::Utils
