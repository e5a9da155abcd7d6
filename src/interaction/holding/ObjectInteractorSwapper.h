#pragma once

#include "interaction/holding/InteractableSelector.h"

namespace Zelvo::XRInteractionKit::Interaction::Managers {

/// Marks an object that stays where it is when the player changes between controllers and hands.
class DoNotTrackGrabBehaviour : public Component {};

/// Moves what one side grabbed last between that side's controller and its tracked hand, to whichever is in use now. It
/// works through the InteractableSelector on its object.
class ObjectInteractorSwapper : public Component {
public:
    static void Describe(Type<ObjectInteractorSwapper>& type);

    void Swap();

private:
    /// Warns when it is not, and then forgets it.
    bool IsSwappable(Ref<BaseInteractable> object) const;

    Ref<BaseInteractor> handInteractor, controllerInteractor;
    Ref<BaseInteractableVariable> lastGrabbedInteractable;
    Ref<BaseInteractorVariable> currentInteractor;
    Ref<BoolVariable> autoPickupVariable; ///< Set to whether the hand is in use.
};

} // namespace Zelvo::XRInteractionKit::Interaction::Managers
