/*
 * Makes the AssetReferenceList asset type known to the registry it is given.
 */
#include "training/RegisterTypes.h"

#include "training/data/AssetReference.h"

namespace Zelvo::Training {

void RegisterDataTypes(TypeRegistry& types) { types.Add<ExternalPackages::QueuesTool::AssetReferenceList>(); }

} // namespace Zelvo::Training
