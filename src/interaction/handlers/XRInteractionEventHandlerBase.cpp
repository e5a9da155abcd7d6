#include "interaction/handlers/XRInteractionEventHandlerBase.h"

#include "engine/xr/interactors/AimingInteractor.h"
#include "engine/xr/interactors/SocketInteractor.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors {

bool IsOfType(Ref<BaseInteractor> interactor, InteractorType type, const GadgetTags& acceptedTags) {
    switch (type) {
    case InteractorType::Controllers: return static_cast<bool>(interactor.As<InputInteractor>());
    case InteractorType::Socket: return static_cast<bool>(interactor.As<SocketInteractor>());
    case InteractorType::Pointer: return static_cast<bool>(interactor.As<PointerInteractor>());
    case InteractorType::Gadget: return Gadget::IsAnyOf(acceptedTags, interactor);
    }
    return false;
}

void InteractableListener::Describe(Type<InteractableListener>& type) {
    type.Field("_targetInteractor", &InteractableListener::_targetInteractor)
        .Field("_targetGadgets", &InteractableListener::_targetGadgets)
        .Field("interactable", &InteractableListener::interactable);
}

void InteractableListener::OnEnable() {
    using Self = InteractableListener;
    if (!interactable) interactable = GetComponent<BaseInteractable>();
    _subscriptions.Add(interactable, &BaseInteractable::HoverEntered, this, &Self::OnHoverEntered);
    _subscriptions.Add(interactable, &BaseInteractable::HoverExited, this, &Self::OnHoverExited);
    _subscriptions.Add(interactable, &BaseInteractable::SelectEntered, this, &Self::OnSelectEntered);
    _subscriptions.Add(interactable, &BaseInteractable::SelectExited, this, &Self::OnSelectExited);
    _subscriptions.Add(interactable, &BaseInteractable::Activated, this, &Self::OnActivated);
    _subscriptions.Add(interactable, &BaseInteractable::Deactivated, this, &Self::OnDeactivated);
}

void XRInteractionEventHandlerBase::OnEnable() {
    InteractableListener::OnEnable();
    if (interactable) return;
    Log::Error("[XRInteractionEventHandlerBase] No interactable found. Disabling script.", this);
    SetEnabled(false);
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors
