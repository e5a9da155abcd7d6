/*
 * Derives an acceleration from the object's positions in successive frames and turns it into the
 * volume of a looping source. OnStart creates that source, silent but already playing, and OnFrame
 * then changes nothing of it but the volume. Position, velocity, acceleration and peak carry over
 * between frames, so the order of the steps matters.
 */
#include "training/audio/MovingSoundController.h"

namespace Zelvo::Utils {

void MovingSoundController::Describe(Type<MovingSoundController>& type) {
    type.Field("acelerationThreshold", &MovingSoundController::acelerationThreshold)
        .Field("smoothVolumeDecrease", &MovingSoundController::smoothVolumeDecrease)
        .Field("movingSound", &MovingSoundController::movingSound);
}

void MovingSoundController::OnStart() {
    audioSource = SceneObject::Create("Moving Sound Source", GetTransform())->AddComponent<AudioSource>();
    audioSource->SetVolume(0);
    audioSource->SetLoop(true);
    audioSource->SetClip(movingSound);
    audioSource->Play();
}

void MovingSoundController::OnFrame() {
    constexpr float Teleport = 5000; // no push is this hard, so it is not kept as the measure of others
    const float seconds = DeltaTime();
    // MeasureAcceleration divides by this time twice, so a frame without any is skipped.
    if (seconds == 0) return;
    const float aceleration = MeasureAcceleration(seconds);
    if (maxAceleration > Teleport) {
        maxAceleration = 0;
        audioSource->SetVolume(0);
    }
    if (aceleration > acelerationThreshold && aceleration > oldAceleration) {
        // With a peak of 800, a push of 400 gives 0.5. Without a peak yet the volume is 1, which
        // also avoids a division by zero.
        audioSource->SetVolume(maxAceleration > 0 ? aceleration / maxAceleration : 1);
    } else {
        audioSource->SetVolume(audioSource->Volume() - smoothVolumeDecrease * seconds);
    }
    maxAceleration = std::max(maxAceleration, aceleration);
    oldAceleration = aceleration;
}

float MovingSoundController::MeasureAcceleration(float seconds) {
    const Vector3 position = GetTransform().Position();
    // The exchange stores the new position and hands back the old one. A move of 1 in 0.1 s gives
    // a velocity of 10, and from rest an acceleration of 100.
    const Vector3 velocity = (position - std::exchange(previousPosition, position)) / seconds;
    return glm::length(velocity - std::exchange(oldVelocity, velocity)) / seconds;
}

} // namespace Zelvo::Utils
