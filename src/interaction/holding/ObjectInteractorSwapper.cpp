/*
 * After a change between hand and controller, the last grabbed object is moved to the interactor
 * now in use. Swap first publishes the automatic pick-up state, then checks the object and its
 * present holder. Only then does it give the selector its new interactor, which must come before
 * the forced entry because the selector enters into the interactor it has.
 */
#include "interaction/holding/ObjectInteractorSwapper.h"

#include "engine/xr/interactors/SocketInteractor.h"
#include "interaction/ComponentBeside.h"

namespace Zelvo::XRInteractionKit::Interaction::Managers {

void ObjectInteractorSwapper::Describe(Type<ObjectInteractorSwapper>& type) {
    using Self = ObjectInteractorSwapper;
    type.Field("handInteractor", &Self::handInteractor)
        .Field("controllerInteractor", &Self::controllerInteractor)
        .Field("lastGrabbedInteractable", &Self::lastGrabbedInteractable)
        .Field("currentInteractor", &Self::currentInteractor)
        .Field("autoPickupVariable", &Self::autoPickupVariable)
        .Operation("Swap", &Self::Swap);
}

void ObjectInteractorSwapper::Swap() {
    if (!currentInteractor->Value()) return;
    // A current interactor other than the hand counts as the controller.
    const bool usesHand = currentInteractor->Value() == handInteractor;
    // Set before the object is checked, so it follows the mode even when nothing can be swapped.
    autoPickupVariable->SetValue(usesHand);

    const Ref<BaseInteractable> object = lastGrabbedInteractable->Value();
    if (!IsSwappable(object)) return;
    // A held object moves only if the interactor being left holds it: with the hand now in use,
    // that is controllerInteractor. An object that nothing holds passes.
    if (object->IsSelected() && object->FirstSelecting() != (usesHand ? controllerInteractor : handInteractor)) return;

    const Ref<InteractableSelector> selector = GetComponent<InteractableSelector>();
    selector->SetInteractor(usesHand ? handInteractor : controllerInteractor);
    selector->ForceSelectEnter(object);
    Log::Info(fmt::format("[ObjectInteractorSwapper] Object swap made between {} and {}.", NameOf(handInteractor),
                          NameOf(controllerInteractor)));
}

bool ObjectInteractorSwapper::IsSwappable(Ref<BaseInteractable> object) const {
    if (!object) {
        Log::Warning("[ObjectInteractorSwapper] No object to swap. Cannot swap.");
        return false;
    }
    if (Carries<DoNotTrackGrabBehaviour>(object)) {
        Log::Warning("[ObjectInteractorSwapper] Object is not swappable, avoiding it.");
        lastGrabbedInteractable->ResetValue();
        return false;
    }
    // An active object counts as hidden too if no collider is found on it or below it.
    const bool isHidden = !object->Owner().IsActiveInScene() || !object->GetComponentInChildren<Collider>();
    // Swap's own test of the holder would turn away an object in a socket as well, but here the
    // last grabbed variable is also reset.
    if (isHidden || object->FirstSelecting().As<SocketInteractor>()) {
        lastGrabbedInteractable->ResetValue();
        Log::Warning("[ObjectInteractorSwapper] Object not selected or selected in a socket. Cannot swap.");
        return false;
    }
    return true;
}

} // namespace Zelvo::XRInteractionKit::Interaction::Managers
