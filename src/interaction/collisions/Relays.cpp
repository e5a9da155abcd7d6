/*
 * Passes physics contacts and zone triggers on as scene events, after the shared tag filter has
 * accepted the other body. Contact relays fire straight from the physics callback, while the zone
 * relays go through Relay, which can limit them to one firing.
 */
#include "interaction/collisions/Relays.h"

namespace Zelvo::XRInteractionSystem::Collisions {

void TagFilteredRelay::Describe(Type<TagFilteredRelay>& type) {
    type.Field("targetTags", &TagFilteredRelay::targetTags)
        .Operation("AddTag", &TagFilteredRelay::AddTag)
        .Operation("SetUniqueTag", &TagFilteredRelay::SetUniqueTag);
}

void TagFilteredRelay::AddTag(Ref<GadgetTag> tag) {
    // Without a list everything passes, so the first tag added narrows the relay from everything
    // to that tag.
    if (!targetTags) targetTags.emplace();
    targetTags->push_back(tag);
}

void SceneEventOnContactEnter::Describe(Type<SceneEventOnContactEnter>& type) {
    type.Base<TagFilteredRelay>()
        .Field("minVelocityMagnitude", &SceneEventOnContactEnter::minVelocityMagnitude)
        .Field("onContactEvent", &SceneEventOnContactEnter::onContactEvent)
        .Field("onContactAboveVelocityEvent", &SceneEventOnContactEnter::onContactAboveVelocityEvent);
}

void SceneEventOnContactEnter::OnContactBegin(const Contact& contact) {
    if (!Accepts(contact.transform)) return;
    onContactEvent.Invoke();
    // The comparison is strict: at the default 0 a contact with no relative speed raises only
    // onContactEvent.
    if (glm::length(contact.relativeVelocity) > minVelocityMagnitude) onContactAboveVelocityEvent.Invoke();
}

void SceneEventOnContactExit::Describe(Type<SceneEventOnContactExit>& type) {
    type.Base<TagFilteredRelay>().Field("onContactExitEvent", &SceneEventOnContactExit::onContactExitEvent);
}

void SceneEventOnContactExit::OnContactEnd(const Contact& contact) {
    if (Accepts(contact.transform)) onContactExitEvent.Invoke();
}

void ZoneRelay::Describe(Type<ZoneRelay>& type) {
    type.Base<TagFilteredRelay>()
        .Field("triggerOnce", &ZoneRelay::triggerOnce)
        .Field("onZoneSuccessEvent", &ZoneRelay::onZoneSuccessEvent);
}

void ZoneRelay::Relay(Ref<Collider> other) {
    if (!Accepts(other) || (triggerOnce && _wasTriggered)) return;
    // Set before the event, so a listener that causes another trigger cannot fire a once-only
    // relay twice. A rejected collider returns earlier and does not use up the firing.
    _wasTriggered = true;
    onZoneSuccessEvent.Invoke();
}

} // namespace Zelvo::XRInteractionSystem::Collisions
