/*
 * Adds the view fade component, its subscriber, the menu lock and the tinting zone to the given
 * type registry.
 */
#include "training/RegisterTypes.h"

#include "training/fader/FadeMenuLockManager.h"
#include "training/fader/FaderVolumeSensor.h"

namespace Zelvo::Training {

void RegisterFaderTypes(TypeRegistry& types) {
    using namespace Utils::Fader;
    types.Add<PlayerViewFaderActions, FaderSubscriptor, FadeMenuLockManager, FaderVolumeSensor>();
}

} // namespace Zelvo::Training
