/*
 * Moves one value of a renderer's own material over time, with the clock kept in a shared base
 * class. Rewind has to run before anything is written, because it is what fetches
 * `targetMaterial`. The cutoff fade runs from the object's start, while the emission fade advances
 * only while `isPlaying` is set.
 */
#include "training/graphics/MaterialFades.h"

#include "engine/graphics/Renderer.h"

namespace Zelvo::Utils::Graphics {

namespace {

constexpr char EmissionColor[] = "_EmissionColor";

} // namespace

void MaterialFade::Describe(Type<MaterialFade>& type) {
    type.Field("targetSceneObject", &MaterialFade::targetSceneObject).Field("lerpSeconds", &MaterialFade::lerpSeconds);
}

void MaterialFade::Rewind() {
    elapsedSeconds = 0;
    targetMaterial = targetSceneObject->GetComponent<Renderer>()->GetMaterial();
}

float MaterialFade::Advance() {
    // The cap holds progress at 1 after the end: with `lerpSeconds` 2, 0.5 s gives 0.25 and 5 s
    // still gives 1.
    elapsedSeconds = std::min(elapsedSeconds + DeltaTime(), lerpSeconds);
    return lerpSeconds > 0 ? elapsedSeconds / lerpSeconds : 1;
}

void MaterialAlphaCutoffLerp::Describe(Type<MaterialAlphaCutoffLerp>& type) {
    type.Base<MaterialFade>()
        .Field("initialValue", &MaterialAlphaCutoffLerp::initialValue)
        .Field("finalValue", &MaterialAlphaCutoffLerp::finalValue);
}

void MaterialEmissiveLerp::Describe(Type<MaterialEmissiveLerp>& type) {
    type.Base<MaterialFade>()
        .Field("initialColor", &MaterialEmissiveLerp::initialColor)
        .Field("finalColor", &MaterialEmissiveLerp::finalColor)
        .Operation("Play", &MaterialEmissiveLerp::Play)
        .Operation("Reset", &MaterialEmissiveLerp::Reset);
}

void MaterialEmissiveLerp::Reset() {
    isPlaying = false;
    Rewind();
    targetMaterial->EnableKeyword("_EMISSION");
    targetMaterial->SetColor(EmissionColor, initialColor);
}

void MaterialEmissiveLerp::OnFrame() {
    if (!isPlaying) return;
    const float progress = Advance();
    // The frame that reaches 1 clears the flag but still writes the final colour; later frames
    // leave the material alone until Play.
    isPlaying = progress < 1;
    targetMaterial->SetColor(EmissionColor, Lerp(initialColor, finalColor, progress));
}

} // namespace Zelvo::Utils::Graphics
