#pragma once

#include "engine/animation/Animator.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Animation {

/// What the players of one animator state have in common.
class AnimatorPlayer : public Component {
public:
    static void Describe(Type<AnimatorPlayer>& type) {
        type.Field("animator", &AnimatorPlayer::animator)
            .Field("layerIndex", &AnimatorPlayer::layerIndex)
            .Operation("PlayForward", &AnimatorPlayer::PlayForward)
            .Operation("PlayReverse", &AnimatorPlayer::PlayReverse);
    }

    void PlayForward() { SetPlayback(0, 1); }
    void PlayReverse() { SetPlayback(1, -1); }

protected:
    /// `startTime` is normalised, and `newDirection` 1 or -1.
    virtual void SetPlayback(float startTime, float newDirection) = 0;

    /// Logs, in the caller's name, when there is none.
    bool HasAnimator(DebugManager::Caller caller = {}) const {
        if (!animator) DebugManager::LogError("Animator reference is missing on " + Name() + ".", {}, caller);
        return static_cast<bool>(animator);
    }

    Ref<Animator> animator;
    int layerIndex = 0;
};

} // namespace Zelvo::Utils::Animation
