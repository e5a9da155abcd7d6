#pragma once

#include "engine/xr/interactables/GrabInteractable.h"
#include "interaction/gadgets/GadgetVariables.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours {

/// A glove that is yet to be put on. While one hand holds it the other cannot interact, and instead accepts the glove.
/// It listens to the grab interactable on its object, enabled or not, and only a direct interactor counts as a hand.
class GloveBehaviour : public Component {
public:
    static void Describe(Type<GloveBehaviour>& type);

private:
    void OnCreate() override;
    void HandleGrab(const SelectEnterArgs& args) const;
    void HandleRelease(const SelectExitArgs& args) const;

    Ref<BoolVariable> _isLeftControllerEnabled, _isRightControllerEnabled;
    Ref<BoolVariable> _isLeftEquipSwitchEnabled, _isLeftUnequipSwitchEnabled;
    Ref<BoolVariable> _isRightEquipSwitchEnabled, _isRightUnequipSwitchEnabled;
    Ref<GadgetTag> _leftHandGadget;    ///< A hand with any other tag is the right one.
    Ref<GadgetVariable> _activeGloves; ///< Holds none while the hands are bare.
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours
