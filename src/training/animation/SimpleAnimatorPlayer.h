#pragma once

#include "training/animation/AnimatorPlayer.h"

namespace Zelvo::Utils::Animation {

/// Has the animator play one state forwards or backwards.
class SimpleAnimatorPlayer : public AnimatorPlayer {
public:
    static void Describe(Type<SimpleAnimatorPlayer>& type) {
        type.Base<AnimatorPlayer>().Field("clipName", &SimpleAnimatorPlayer::clipName);
    }

private:
    void SetPlayback(float startTime, float newDirection) override {
        if (!HasAnimator()) return;
        animator->SetSpeed(newDirection);
        animator->Play(clipName, layerIndex, startTime);
    }

    std::string clipName; ///< The state's name.
};

} // namespace Zelvo::Utils::Animation
