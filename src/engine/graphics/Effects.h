#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// A particle effect: it emits for its duration, in scaled time, or for good when it loops. Switching it or its object
/// off stops it.
class ParticleSystem : public Component {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Does nothing while it plays, or is switched off.
    void Play();
    void Stop() { _startTime.reset(); }
    bool IsPlaying() const;

    float duration = 5;
    bool loop = false;
    bool playOnCreate = false;

protected:
    void OnCreate() override;
    void OnDisable() override { Stop(); }

private:
    std::optional<double> _startTime;
};

/// Draws the eye to an object, with an outline around it and a tint over it.
class HighlightEffect : public Component {
public:
    static void Describe(Type<HighlightEffect>& type);

    void SetHighlighted(bool value) { highlighted = value; }

    bool highlighted = false;
    float outline = 1; ///< Its strength, from 0 to 1.
    Color outlineColor = Color::Yellow;
    float overlay = 0; ///< Its strength, from 0 to 1.
    Color overlayColor = Color::Yellow;
};

} // namespace Zelvo::Engine
