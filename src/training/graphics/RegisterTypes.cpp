/*
 * Hands the visual component classes to the type registry in one call. MaterialFade is not among
 * them: here it serves as the base that both fades name in their descriptions.
 */
#include "training/RegisterTypes.h"

#include "training/graphics/ArrowIndicator.h"
#include "training/graphics/ElementColorChangers.h"
#include "training/graphics/LineThroughPoints.h"
#include "training/graphics/MaterialChanger.h"
#include "training/graphics/MaterialFades.h"
#include "training/graphics/PlayParticleSystemOnEnable.h"
#include "training/graphics/TillingTexture.h"

namespace Zelvo::Training {

void RegisterVisualTypes(TypeRegistry& types) {
    using namespace Utils::ColorChange;
    using namespace Utils::Graphics;

    types.Add<ImageColorChanger, SpriteColorChanger>();
    types.Add<ArrowIndicator, LineThroughPoints, PlayParticleSystemOnEnable>();
    // MaterialChanger sits directly in Utils, outside both namespaces opened above, hence its
    // prefix.
    types.Add<Utils::MaterialChanger, MaterialAlphaCutoffLerp, MaterialEmissiveLerp, TillingTexture>();
}

} // namespace Zelvo::Training
