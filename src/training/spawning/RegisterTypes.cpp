/*
 * Adds the components that spawn and place objects, and GridBuilder with them, to the registry
 * that the caller passes in.
 */
#include "training/RegisterTypes.h"

#include "training/spawning/GridBuilder.h"
#include "training/spawning/ObjectSpawn.h"
#include "training/spawning/ObjectSpawner.h"
#include "training/spawning/ObjectSpawnerByIndex.h"

namespace Zelvo::Training {

void RegisterSpawningTypes(TypeRegistry& types) {
    using namespace Utils;

    types.Add<ObjectSpawner, ObjectSpawnerByIndex, ObjectSpawn, ObjectPlacer, GridBuilder>();
}

} // namespace Zelvo::Training
