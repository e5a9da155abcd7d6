/*
 * Drives an animator state by hand: SetPlayback sets the start and direction, then OnFrame moves a
 * normalised time and poses the animator until an end is reached.
 */
#include "training/animation/FullControlAnimatorPlayer.h"

namespace Zelvo::Utils::Animation {

void FullControlAnimatorPlayer::Describe(Type<FullControlAnimatorPlayer>& type) {
    using Self = FullControlAnimatorPlayer;
    type.Base<AnimatorPlayer>()
        .Field("stateName", &Self::stateName)
        .Field("playbackSpeed", &Self::playbackSpeed)
        .Field("onPlaybackFinishedForward", &Self::onPlaybackFinishedForward)
        .Field("onPlaybackFinishedReverse", &Self::onPlaybackFinishedReverse)
        .Operation("Stop", &Self::Stop);
}

void FullControlAnimatorPlayer::SetPlayback(float startTime, float newDirection) {
    if (!HasAnimator()) return;
    normalizedTime = startTime;
    direction = newDirection;
    animator->Play(stateName, layerIndex, normalizedTime);
    // Stops the animator's own clock, leaving OnFrame to move the state.
    animator->SetSpeed(0);
}

void FullControlAnimatorPlayer::OnFrame() {
    if (direction == 0) return;
    // At a playbackSpeed of 0.5, a frame of 0.1 seconds adds 0.05, so the whole state takes two
    // seconds.
    normalizedTime += direction * playbackSpeed * DeltaTime();
    const bool isForward = direction > 0;
    const bool hasArrived = isForward ? normalizedTime >= 1 : normalizedTime <= 0;
    if (hasArrived) {
        normalizedTime = Clamp01(normalizedTime);
        // Stopping comes before the event below, so a listener may call PlayReverse at once
        // without having its new direction wiped. isForward was read earlier because this zeroes
        // direction.
        Stop();
    }
    animator->StepTo(stateName, layerIndex, normalizedTime);
    animator->Update(0);
    if (hasArrived) (isForward ? onPlaybackFinishedForward : onPlaybackFinishedReverse).Invoke();
}

} // namespace Zelvo::Utils::Animation
