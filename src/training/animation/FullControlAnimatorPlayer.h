#pragma once

#include "training/animation/AnimatorPlayer.h"

namespace Zelvo::Utils::Animation {

/// Steps one animator state forwards or backwards on its own clock, and tells when it reaches the end.
class FullControlAnimatorPlayer : public AnimatorPlayer {
public:
    static void Describe(Type<FullControlAnimatorPlayer>& type);

    /// The pose stays.
    void Stop() { direction = 0; }

    SceneEvent<> onPlaybackFinishedForward, onPlaybackFinishedReverse;

protected:
    void OnFrame() override;

private:
    void SetPlayback(float startTime, float newDirection) override;

    std::string stateName;
    float playbackSpeed = 1; ///< Whole states in a second, however long the clip is.
    float normalizedTime = 0, direction = 0;
};

} // namespace Zelvo::Utils::Animation
