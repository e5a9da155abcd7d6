/*
 * Hands the motion components to the type registry; PositionShuffler is a plain static helper and
 * is not registered.
 */
#include "training/RegisterTypes.h"

#include "training/motion/Movers.h"
#include "training/motion/ShakeSensor.h"
#include "training/motion/Transformer.h"

namespace Zelvo::Training {

void RegisterMotionTypes(TypeRegistry& types) {
    using namespace Utils::Movement;

    types.Add<BackToOriginalPosition, PositionChanger, Rotator, Transformer, ShakeSensor>();
}

} // namespace Zelvo::Training
