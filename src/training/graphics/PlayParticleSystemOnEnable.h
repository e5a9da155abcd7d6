#pragma once

#include "engine/graphics/Effects.h"

namespace Zelvo::Utils::Graphics {

/// Replays the particle effect on its object each time that it is enabled again, but not the first time.
class PlayParticleSystemOnEnable : public Component {
protected:
    void OnStart() override { particleSystem = GetComponent<ParticleSystem>(); }

    void OnEnable() override {
        if (particleSystem) particleSystem->Play();
    }

private:
    Ref<ParticleSystem> particleSystem; ///< Unknown until the start, which follows the first enabling.
};

} // namespace Zelvo::Utils::Graphics
