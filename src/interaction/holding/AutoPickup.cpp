/*
 * A hover is turned into a grab: when a hand hovers an object that an active socket holds, the
 * interaction manager is asked to select the object for that hand. The behaviour listens only
 * while enabled, and the controller uses this to switch it, together with the sockets' storing on
 * contact.
 */
#include "interaction/holding/AutoPickup.h"

#include "engine/xr/interaction/InteractionManager.h"
#include "engine/xr/interactors/InputInteractor.h"
#include "interaction/ComponentBeside.h"
#include "interaction/sockets/FilteredSocketInteractor.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours {

void AutoPickupBehaviour::OnEnable() {
    _grabInteractable = GetComponent<GrabInteractable>();
    _subscriptions.Add(_grabInteractable, &GrabInteractable::HoverEntered, this,
                       &AutoPickupBehaviour::HandleHoverEntered);
}

void AutoPickupBehaviour::HandleHoverEntered(const HoverEnterArgs& args) {
    const Ref<InputInteractor> hand = ComponentBeside<InputInteractor>(args.interactor);
    // An object that is free, or whose first holder is a hand, gives no socket here and is not
    // picked up by touch.
    const Ref<SocketInteractor> socket = _grabInteractable->FirstSelecting().As<SocketInteractor>();
    // Without the last test, a hand still touching an object it has just stored could pull it
    // straight out again.
    if (!hand || !socket || !socket->IsSocketActive() || FilteredSocketInteractor::Protects(*_grabInteractable)) return;
    _grabInteractable->Manager()->SelectEnter(hand, _grabInteractable);
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours

namespace Zelvo::XRInteractionKit::Interaction::Managers {

void AutoPickupController::Describe(Type<AutoPickupController>& type) {
    type.Operation("SetStateTo", &AutoPickupController::SetStateTo);
}

void AutoPickupController::SetStateTo(bool state) const {
    using Interactables::Behaviours::AutoPickupBehaviour;
    // Inactive ones are included, or objects hidden at this moment would come back with the old
    // state.
    for (const auto& pickup : FindComponents<AutoPickupBehaviour>(Include::Inactive)) pickup->SetEnabled(state);
    for (const auto& socket : FindComponents<FilteredSocketInteractor>(Include::Inactive))
        socket->SetStoreOnContact(state);
    Log::Info("[AutoPickupController] AutoPickupBehaviours and FilteredSockets_StoreOnContact has been set to " +
              ToText(state));
}

} // namespace Zelvo::XRInteractionKit::Interaction::Managers
