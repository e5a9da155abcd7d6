/*
 * Hands the chance and accuracy components and the flag asset to the type registry; the asset
 * needs its prefix because it lives in Utils::Flags.
 */
#include "training/RegisterTypes.h"

#include "training/math/AccuracyPercentageCheck.h"
#include "training/math/FlagDefinition.h"
#include "training/math/PercentageCheckBehaviour.h"

namespace Zelvo::Training {

void RegisterMathTypes(TypeRegistry& types) {
    using namespace Utils::Math;

    types.Add<PercentageCheckBehaviour, AccuracyPercentageCheck, Utils::Flags::FlagDefinition>();
}

} // namespace Zelvo::Training
