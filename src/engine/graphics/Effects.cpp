/*
 * Describes the two effects' fields and operations, and times the particles. A particle system
 * stores only when it started, and whether it plays is worked out from the clock at each question.
 */
#include "engine/graphics/Effects.h"

namespace Zelvo::Engine {

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnCreate", &ParticleSystem::playOnCreate)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnCreate() {
    if (playOnCreate) Play();
}

void ParticleSystem::Play() {
    if (IsActiveAndEnabled() && !IsPlaying()) _startTime = App().GetClock().Time();
}

// Started at 10 with a duration of 5, it plays at 14.9 but not at 15; the old start time remains
// until Play replaces it.
bool ParticleSystem::IsPlaying() const {
    return _startTime && (loop || App().GetClock().Time() - *_startTime < duration);
}

void HighlightEffect::Describe(Type<HighlightEffect>& type) {
    type.Field("highlighted", &HighlightEffect::highlighted)
        .Field("outline", &HighlightEffect::outline)
        .Field("outlineColor", &HighlightEffect::outlineColor)
        .Field("overlay", &HighlightEffect::overlay)
        .Field("overlayColor", &HighlightEffect::overlayColor)
        .Operation("SetHighlighted", &HighlightEffect::SetHighlighted);
}

} // namespace Zelvo::Engine
