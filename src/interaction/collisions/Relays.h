#pragma once

#include "engine/physics/Physics.h"
#include "interaction/gadgets/Gadget.h"

namespace Zelvo::XRInteractionSystem::Collisions {

/// Turns something that physics reports into a scene event, for gadgets with one of its tags. Without a list of tags
/// everything passes.
class TagFilteredRelay : public Component {
public:
    static void Describe(Type<TagFilteredRelay>& type);

    void AddTag(Ref<GadgetTag> tag);
    void SetUniqueTag(Ref<GadgetTag> tag) { targetTags = GadgetTags{tag}; }

protected:
    bool Accepts(Ref<const Component> other) const { return Gadget::CanInteract(targetTags, other); }

private:
    OptionalTags targetTags;
};

/// Reports another body beginning to touch this one, and also whether it came fast.
class SceneEventOnContactEnter : public TagFilteredRelay, public IContactListener {
public:
    static void Describe(Type<SceneEventOnContactEnter>& type);

    SceneEvent<> onContactEvent, onContactAboveVelocityEvent;

private:
    void OnContactBegin(const Contact& contact) override;

    float minVelocityMagnitude = 0; ///< Fast is more than this, in metres a second.
};

/// Reports another body ceasing to touch this one.
class SceneEventOnContactExit : public TagFilteredRelay, public IContactListener {
public:
    static void Describe(Type<SceneEventOnContactExit>& type);

    SceneEvent<> onContactExitEvent;

private:
    void OnContactEnd(const Contact& contact) override;
};

/// The base of the relays of a zone, any of which can be set to fire once in its life.
class ZoneRelay : public TagFilteredRelay, public ITriggerListener {
public:
    static void Describe(Type<ZoneRelay>& type);

    SceneEvent<> onZoneSuccessEvent;

protected:
    void Relay(Ref<Collider> other);

private:
    bool triggerOnce = false;
    bool _wasTriggered = false;
};

class SceneEventOnZoneEnter : public ZoneRelay {
    void OnTriggerEnter(Ref<Collider> other) override { Relay(other); }
};

class SceneEventOnZoneExit : public ZoneRelay {
    void OnTriggerExit(Ref<Collider> other) override { Relay(other); }
};

/// Fires in every physics step.
class SceneEventOnZoneStay : public ZoneRelay {
    void OnTriggerStay(Ref<Collider> other) override { Relay(other); }
};

} // namespace Zelvo::XRInteractionSystem::Collisions
