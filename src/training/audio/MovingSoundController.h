#pragma once

#include "engine/audio/AudioSource.h"

namespace Zelvo::Utils {

/// A looping sound that swells when its object is pushed, in proportion to the hardest push so far, and then fades.
class MovingSoundController : public Component {
public:
    static void Describe(Type<MovingSoundController>& type);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// Its size over this frame.
    float MeasureAcceleration(float seconds);

    float acelerationThreshold = 200;
    float smoothVolumeDecrease = 0.5f; ///< Per second.
    Ref<AudioClip> movingSound;

    Ref<AudioSource> audioSource;
    Vector3 previousPosition{0, 0, 0}, oldVelocity{0, 0, 0};
    float oldAceleration = 0, maxAceleration = 0;
};

} // namespace Zelvo::Utils
