/*
 * Two components react when an object is selected. One starts a timed routine, and the object
 * counts as blocked for as long as that routine runs. The other changes the select trigger of the
 * hand, to state change on entry and to toggle on exit.
 */
#include "interaction/holding/DropBehaviours.h"

#include "engine/xr/interactors/InputInteractor.h"
#include "interaction/ComponentBeside.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours {
namespace {

void SetTriggerOf(Ref<BaseInteractor> interactor, SelectTrigger trigger) {
    if (const Ref<InputInteractor> hand = ComponentBeside<InputInteractor>(interactor)) hand->selectTrigger = trigger;
}

} // namespace

void DropCooldownBehaviour::Describe(Type<DropCooldownBehaviour>& type) {
    type.Field("cooldownTime", &DropCooldownBehaviour::cooldownTime)
        .Property("IsBlocked", &DropCooldownBehaviour::IsBlocked);
}

void DropCooldownBehaviour::OnEnable() {
    _subscriptions.Add(GetComponent<GrabInteractable>(), &GrabInteractable::SelectEntered, this,
                       &DropCooldownBehaviour::HandleSelectEntered);
}

void DropCooldownBehaviour::HandleSelectEntered(const SelectEnterArgs& args) {
    // Selection by any other kind of interactor starts no cooldown.
    if (!args.interactor.As<InputInteractor>()) return;
    // A new grab starts the time afresh: with a cooldown of 1 second and a second grab at 0.6
    // seconds, the object stays blocked until 1.6.
    resetRoutine.Stop();
    resetRoutine = StartRoutine(Cooldown());
}

void DropOnButtonReleaseBehaviour::Describe(Type<DropOnButtonReleaseBehaviour>& type) {
    using Self = DropOnButtonReleaseBehaviour;
    type.Operation("SetControllerTriggerAsStateChange", &Self::SetControllerTriggerAsStateChange)
        .Operation("SetControllerTriggerAsToggle", &Self::SetControllerTriggerAsToggle);
}

void DropOnButtonReleaseBehaviour::SetControllerTriggerAsStateChange(const SelectEnterArgs& args) {
    SetTriggerOf(args.interactor, SelectTrigger::StateChange);
}

void DropOnButtonReleaseBehaviour::SetControllerTriggerAsToggle(const SelectExitArgs& args) {
    SetTriggerOf(args.interactor, SelectTrigger::Toggle);
}

void DropOnButtonReleaseBehaviour::OnEnable() {
    using Self = DropOnButtonReleaseBehaviour;
    const Ref<BaseInteractable> interactable = GetComponent<BaseInteractable>();
    _subscriptions.Add(interactable, &BaseInteractable::SelectEntered, this, &Self::SetControllerTriggerAsStateChange);
    // The trigger belongs to the hand and not to the object, so without this step the state change
    // mode would also apply to the next object the hand takes.
    _subscriptions.Add(interactable, &BaseInteractable::SelectExited, this, &Self::SetControllerTriggerAsToggle);
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours
