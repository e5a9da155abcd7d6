/*
 * Requests from scene events become calls to an interaction manager for one interactor. Plain
 * entries go through the interactable's own manager, forced entries and exits through the
 * selector's. Entry and exit share the remembered object, which is what a forced exit works on. A
 * resolver on the same object replaces the interactor from a variable, and a separate component
 * releases a hand by an ordinary request.
 */
#include "interaction/holding/InteractableSelector.h"

#include "interaction/holding/RestrictedDropInteractionManager.h"

namespace Zelvo::XRInteractionKit::Interaction::Managers {

void InteractableSelector::Describe(Type<InteractableSelector>& type) {
    using Self = InteractableSelector;
    type.Field("_interactor", &Self::_interactor)
        .Field("_interactable", &Self::_interactable)
        .Field("_interactionManager", &Self::_interactionManager)
        .Field("forceInteractableExit", &Self::forceInteractableExit)
        .Property("Interactor", &Self::Interactor, &Self::SetInteractor)
        .Operation("SelectEnter", &Self::SelectEnter)
        .Operation("ForceSelectEnter", &Self::ForceSelectEnter)
        .Operation("SelectExit", &Self::SelectExit)
        .Operation("SelectExitAny", &Self::SelectExitAny)
        .Operation("InteractorSelectAndHoverStateTo", &Self::InteractorSelectAndHoverStateTo);
}

void InteractableSelector::SelectEnter(Ref<BaseInteractable> interactable) {
    // Otherwise an object already held could be forced out and entered again. A call without an
    // object skips this test.
    if (interactable && _interactor && _interactor->FirstSelected() == interactable) return;
    // Remembered before the interactor is checked, so an object handed in while there is no
    // interactor can still be entered by a later call that names none.
    if (interactable) _interactable = interactable;
    if (!_interactor || !_interactable) return;

    if (const Ref<BaseInteractable> held = ActivelyHeld(); held && held != _interactable)
        held->Owner().SetActive(false);
    // By now _interactable is the object to enter, so this acts only if the interactor already
    // selects that one. A different held object is not forced out here.
    if (forceInteractableExit) ForceExit();
    _interactable->Manager()->SelectEnter(_interactor, _interactable);
}

void InteractableSelector::ForceSelectEnter(Ref<BaseInteractable> interactable) {
    if (interactable) _interactable = interactable;
    const auto manager = _interactionManager.As<RestrictedDropInteractionManager>();
    // With another kind of manager the object is remembered but not entered.
    if (manager) manager->ForceEnter(_interactor, _interactable);
}

void InteractableSelector::SelectExit(bool hideInteractable) {
    const Ref<BaseInteractable> held = ActivelyHeld();
    if (!held) return;
    // Hiding acts on what is held, even if that is not the remembered object. The forced exit
    // below does nothing when the interactor does not hold the remembered one.
    if (hideInteractable) return held->Owner().SetActive(false);
    ForceExit();
}

void InteractableSelector::SelectExitAny(bool hideInteractableAfterExit) {
    const Ref<BaseInteractable> held = ActivelyHeld();
    if (!held) return;
    // ForceExit works on _interactable, so what is held must first become the remembered object.
    _interactable = held;
    ForceExit();
    if (hideInteractableAfterExit && held) held->Owner().SetActive(false);
}

void InteractableSelector::InteractorSelectAndHoverStateTo(bool state) {
    if (!_interactor) return;
    _interactor->SetAllowSelect(state);
    _interactor->SetAllowHover(state);
}

void InteractableSelector::OnCreate() {
    if (!_interactionManager) _interactionManager = FindComponent<InteractionManager>();
}

Ref<BaseInteractable> InteractableSelector::ActivelyHeld() const {
    // An interactor whose select is not active counts as holding nothing, even if it still has a
    // selection.
    return _interactor && _interactor->IsSelectActive() ? _interactor->FirstSelected() : nullptr;
}

void InteractableSelector::ForceExit() {
    const auto manager = _interactionManager.As<RestrictedDropInteractionManager>();
    // The interactor is used unchecked, so callers must have made sure that there is one.
    if (manager && _interactor->IsSelecting(_interactable)) manager->ForceExit(_interactor, _interactable);
}

void InteractableSelectorDependencyResolver::Describe(Type<InteractableSelectorDependencyResolver>& type) {
    using Self = InteractableSelectorDependencyResolver;
    type.Field("baseInteractorVariable", &Self::baseInteractorVariable)
        .Field("autoResolve", &Self::autoResolve)
        .Operation("Resolve", &Self::Resolve)
        .Operation("SetInteractorVariable", &Self::SetInteractorVariable);
}

void InteractableSelectorDependencyResolver::Resolve() {
    GetComponent<InteractableSelector>()->SetInteractor(baseInteractorVariable->Value());
}

void InteractableSelectorDependencyResolver::SetInteractorVariable(Ref<BaseInteractorVariable> newVariable) {
    baseInteractorVariable = newVariable;
    // While disabled it must not subscribe; OnEnable does that later, with the new variable.
    if (autoResolve && IsActiveAndEnabled()) Follow();
    Resolve();
}

void InteractableSelectorDependencyResolver::OnEnable() {
    if (!autoResolve) return;
    Follow();
    Resolve();
}

void InteractableSelectorDependencyResolver::Follow() {
    // Clearing first keeps it to one listener, so the old variable no longer moves the selector.
    _subscriptions.Clear();
    _subscriptions.Add(baseInteractorVariable, &ScriptableVariable::OnValueChanged, this,
                       &InteractableSelectorDependencyResolver::Resolve);
}

namespace Utils {

void HandRelease::Describe(Type<HandRelease>& type) {
    type.Field("Hand", &HandRelease::Hand).Operation("ReleaseHand", &HandRelease::ReleaseHand);
}

void HandRelease::ReleaseHand() const {
    const Ref<BaseInteractor> hand = Hand.Value();
    // Only the first selected object is released; further ones stay in the hand.
    if (hand && hand->HasSelection()) hand->Manager()->SelectExit(hand, hand->FirstSelected());
}

} // namespace Utils
} // namespace Zelvo::XRInteractionKit::Interaction::Managers
