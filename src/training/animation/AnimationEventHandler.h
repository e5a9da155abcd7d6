#pragma once

#include "engine/animation/AnimationClip.h"

namespace Zelvo::Utils::Animation {

/// Turns the events in the clips of its object's animator into scene events, while it is enabled.
class AnimationEventHandler : public Component, public AnimationEventReceiver {
public:
    struct NamedAnimationEvent {
        static void Describe(Type<NamedAnimationEvent>& type);

        std::string eventName;
        SceneEvent<> onTriggered;
    };

    static void Describe(Type<AnimationEventHandler>& type);

    /// Raises the first entry of that name, or warns.
    void TriggerEvent(const std::string& eventName);
    void OnAnimationEvent(const std::string& text) override { TriggerEvent(text); }

private:
    std::vector<NamedAnimationEvent> animationEvents;
};

} // namespace Zelvo::Utils::Animation
