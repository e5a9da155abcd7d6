/*
 * Adds the six rig components to the type registry. PlayerUtils is not among them, being a plain
 * struct of static functions and no component.
 */
#include "training/RegisterTypes.h"

#include "training/rig/BlockPlayerHeadPosition.h"
#include "training/rig/LookAtMainCamera.h"
#include "training/rig/PlacementHelpers.h"
#include "training/rig/TargetFollower.h"

namespace Zelvo::Training {

void RegisterRigTypes(TypeRegistry& types) {
    using namespace Utils;

    types.Add<BlockPlayerHeadPosition, LookAtMainCamera, TargetFollower>();
    types.Add<SinusoidalYRotation, LocationShuffler, ChangeParentOnStart>();
}

} // namespace Zelvo::Training
