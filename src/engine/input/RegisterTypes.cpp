/*
 * Registers the component that enables action assets, and the importer for ".actions" files.
 */
#include "engine/input/RegisterTypes.h"

#include "engine/input/actions/ActionAsset.h"

namespace Zelvo::Engine {

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<ActionAssetEnabler>();
    types.AddImporter(".actions", &ActionAsset::Import);
}

} // namespace Zelvo::Engine
