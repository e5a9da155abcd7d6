#pragma once

#include "engine/xr/interactors/AimingInteractor.h"
#include "interaction/holding/RestrictedDropInteractionManager.h"

namespace Zelvo::XRInteractionKit {

/// Lets tracked hands grab with a gesture. On a simple interactable the gesture is a press. Opening the hand releases
/// only an object with DropAnywhereBehaviour or DropOnButtonReleaseBehaviour.
class HandGestureGrabManager : public Component {
public:
    static void Describe(Type<HandGestureGrabManager>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void HandleLeftGesture() { OnHandGesturePerformed(*nearFarInteractorLeft, *isLeftHandGrabGesturePerformed); }
    void HandleRightGesture() { OnHandGesturePerformed(*nearFarInteractorRight, *isRightHandGrabGesturePerformed); }
    void OnHandGesturePerformed(const BaseInteractorVariable& interactor, const BoolVariable& gesture) const;
    void Grab(NearFarInteractor& hand) const;
    void Release(NearFarInteractor& hand) const;

    Ref<BoolVariable> isLeftHandGrabGesturePerformed, isRightHandGrabGesturePerformed;
    Ref<BaseInteractorVariable> nearFarInteractorLeft, nearFarInteractorRight;
    std::string interactableTag; ///< The scene tag that a target must have.
    Ref<RestrictedDropInteractionManager> restrictedDropInteractionManager;
    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRInteractionKit
