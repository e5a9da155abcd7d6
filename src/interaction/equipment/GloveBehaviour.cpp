/*
 * Grabbing and releasing the glove sets shared flags; nothing here acts on the hands directly.
 * HandleGrab works on the side opposite the holding hand, while HandleRelease resets both sides,
 * whichever hand let go. Whether gloves are already worn decides which switches come on.
 */
#include "interaction/equipment/GloveBehaviour.h"

#include "engine/xr/interactors/InputInteractor.h"
#include "interaction/ComponentBeside.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours {

void GloveBehaviour::Describe(Type<GloveBehaviour>& type) {
    using Self = GloveBehaviour;
    type.Field("_isLeftControllerEnabled", &Self::_isLeftControllerEnabled)
        .Field("_isRightControllerEnabled", &Self::_isRightControllerEnabled)
        .Field("_isLeftEquipSwitchEnabled", &Self::_isLeftEquipSwitchEnabled)
        .Field("_isLeftUnequipSwitchEnabled", &Self::_isLeftUnequipSwitchEnabled)
        .Field("_isRightEquipSwitchEnabled", &Self::_isRightEquipSwitchEnabled)
        .Field("_isRightUnequipSwitchEnabled", &Self::_isRightUnequipSwitchEnabled)
        .Field("_leftHandGadget", &Self::_leftHandGadget)
        .Field("_activeGloves", &Self::_activeGloves);
}

void GloveBehaviour::OnCreate() {
    const Ref<GrabInteractable> glove = GetComponent<GrabInteractable>();
    glove->SelectEntered.Add(this, &GloveBehaviour::HandleGrab);
    glove->SelectExited.Add(this, &GloveBehaviour::HandleRelease);
}

void GloveBehaviour::HandleGrab(const SelectEnterArgs& args) const {
    const Ref<Gadget> hand = ComponentBeside<Gadget>(args.interactor);
    if (!Carries<DirectInteractor>(hand)) return;
    // A left hand gives true, so the right controller goes off and, with no gloves worn, the right
    // equip switch goes on; for a right hand the sides are swapped.
    const bool isLeft = hand->GetGadgetTag() == _leftHandGadget;
    (isLeft ? _isRightControllerEnabled : _isLeftControllerEnabled)->SetValue(false);
    if (!_activeGloves->Value()) (isLeft ? _isRightEquipSwitchEnabled : _isLeftEquipSwitchEnabled)->SetValue(true);
}

void GloveBehaviour::HandleRelease(const SelectExitArgs& args) const {
    Log::Info("GloveReleased");
    // A release by anything else, such as a socket, leaves the flags as they are.
    if (!Carries<DirectInteractor>(args.interactor)) return;
    Log::Info("GloveReleased by hand");
    _isRightControllerEnabled->SetValue(true);
    _isLeftControllerEnabled->SetValue(true);
    _isLeftEquipSwitchEnabled->SetValue(false);
    _isRightEquipSwitchEnabled->SetValue(false);
    // Read at the moment of release: bare hands stop here, and only worn gloves get the unequip
    // switches turned on.
    if (!_activeGloves->Value()) return;
    _isRightUnequipSwitchEnabled->SetValue(true);
    _isLeftUnequipSwitchEnabled->SetValue(true);
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours
