#pragma once

#include "engine/graphics/Material.h"

namespace Zelvo::Utils::Graphics {

/// A timed change to the own material of the renderer on a target object.
class MaterialFade : public Component {
public:
    static void Describe(Type<MaterialFade>& type);

protected:
    /// Takes the material, and puts the time back to 0.
    void Rewind();
    /// Adds this frame's time, and gives the progress from 0 to 1. A fade that has no duration is over at once.
    float Advance();

    Ref<Material> targetMaterial;

private:
    Ref<SceneObject> targetSceneObject;
    float lerpSeconds = 0, elapsedSeconds = 0;
};

/// Fades a material's alpha cutoff from its start on, and then holds the final value.
class MaterialAlphaCutoffLerp : public MaterialFade {
public:
    static void Describe(Type<MaterialAlphaCutoffLerp>& type);

protected:
    void OnStart() override { Rewind(); }
    void OnFrame() override { targetMaterial->SetFloat("_Cutoff", Lerp(initialValue, finalValue, Advance())); }

private:
    float initialValue = 0, finalValue = 0;
};

/// Fades a material's emission colour on request.
class MaterialEmissiveLerp : public MaterialFade {
public:
    static void Describe(Type<MaterialEmissiveLerp>& type);

    /// Goes on from where it is: only Reset puts the time back.
    void Play() { isPlaying = true; }
    void Reset();

protected:
    void OnCreate() override { Reset(); }
    void OnFrame() override;

private:
    Color initialColor = Color::Black, finalColor = Color::White;
    bool isPlaying = false;
};

} // namespace Zelvo::Utils::Graphics
