/*
 * Looks up an event name in a list set up in the scene and raises the matching entry, whether the
 * name came from an animation clip or from a direct TriggerEvent call.
 */
#include "training/animation/AnimationEventHandler.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Animation {

void AnimationEventHandler::NamedAnimationEvent::Describe(Type<NamedAnimationEvent>& type) {
    type.Field("eventName", &NamedAnimationEvent::eventName).Field("onTriggered", &NamedAnimationEvent::onTriggered);
}

void AnimationEventHandler::Describe(Type<AnimationEventHandler>& type) {
    type.Field("animationEvents", &AnimationEventHandler::animationEvents)
        .Operation("TriggerEvent", &AnimationEventHandler::TriggerEvent);
}

void AnimationEventHandler::TriggerEvent(const std::string& eventName) {
    // Both routes pass through here, so disabling the component silences both, without the warning
    // below.
    if (!IsEnabled()) return;
    const auto entry = std::ranges::find(animationEvents, eventName, &NamedAnimationEvent::eventName);
    // Names must match exactly, case included.
    if (entry != animationEvents.end()) return entry->onTriggered.Invoke();
    DebugManager::LogWarning("AnimationEventHandler: No event found with name '" + eventName + "'");
}

} // namespace Zelvo::Utils::Animation
