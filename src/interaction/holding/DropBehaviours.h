#pragma once

// What an object's author can say about letting go of it. The first two are read by RestrictedDropInteractionManager.

#include "engine/scene/events/Subscriptions.h"
#include "engine/xr/interactables/GrabInteractable.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours {

/// Marks an object that a hand may release anywhere.
class DropAnywhereBehaviour : public Component {};

/// For a while after a hand has grabbed the object, it can be neither released nor taken.
class DropCooldownBehaviour : public Component {
public:
    static void Describe(Type<DropCooldownBehaviour>& type);

    /// Deactivating the object ends the cooldown.
    bool IsBlocked() const { return resetRoutine.IsRunning(); }

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void HandleSelectEntered(const SelectEnterArgs& args);
    Routine Cooldown() const { co_await Seconds(cooldownTime); }

    float cooldownTime = 1; ///< Scaled seconds.
    RoutineHandle resetRoutine;
    Subscriptions _subscriptions;
};

/// A hand holds this object only while its select input is held. Afterwards the hand is in toggle mode, whatever it was
/// in before.
class DropOnButtonReleaseBehaviour : public Component {
public:
    static void Describe(Type<DropOnButtonReleaseBehaviour>& type);

    void SetControllerTriggerAsStateChange(const SelectEnterArgs& args);
    void SetControllerTriggerAsToggle(const SelectExitArgs& args);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours

namespace Zelvo {
using XRInteractionKit::Interaction::Interactables::Behaviours::DropAnywhereBehaviour;
using XRInteractionKit::Interaction::Interactables::Behaviours::DropCooldownBehaviour;
using XRInteractionKit::Interaction::Interactables::Behaviours::DropOnButtonReleaseBehaviour;
} // namespace Zelvo
