/*
 * Decides a chance with a single logged draw from the generator it was given.
 */
#include "training/math/PercentageCheck.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Math {

bool PercentageCheck::CheckPercentage(float percentage) {
    const float draw = _randomGenerator->GetRandomFloat(0, 100);
    DebugManager::Log("random: " + ToText(draw));
    // Strict, so a percentage of 0 fails even when the draw is 0.
    return draw < percentage;
}

} // namespace Zelvo::Utils::Math
