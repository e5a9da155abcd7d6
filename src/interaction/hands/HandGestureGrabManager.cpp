#include "interaction/hands/HandGestureGrabManager.h"

#include "base/ItemAt.h"
#include "interaction/ComponentBeside.h"
#include "interaction/holding/DropBehaviours.h"
#include "interaction/sockets/FilteredSocketInteractor.h"

namespace Zelvo::XRInteractionKit {

void HandGestureGrabManager::Describe(Type<HandGestureGrabManager>& type) {
    using Self = HandGestureGrabManager;
    type.Field("isLeftHandGrabGesturePerformed", &Self::isLeftHandGrabGesturePerformed)
        .Field("isRightHandGrabGesturePerformed", &Self::isRightHandGrabGesturePerformed)
        .Field("nearFarInteractorLeft", &Self::nearFarInteractorLeft)
        .Field("nearFarInteractorRight", &Self::nearFarInteractorRight)
        .Field("interactableTag", &Self::interactableTag);
}

void HandGestureGrabManager::OnEnable() {
    using Self = HandGestureGrabManager;
    restrictedDropInteractionManager = FindComponent<RestrictedDropInteractionManager>();
    isLeftHandGrabGesturePerformed->ForceValueWithoutNotify(false);
    isRightHandGrabGesturePerformed->ForceValueWithoutNotify(false);
    _subscriptions.Add(isLeftHandGrabGesturePerformed, &BoolVariable::OnValueChanged, this, &Self::HandleLeftGesture);
    _subscriptions.Add(isRightHandGrabGesturePerformed, &BoolVariable::OnValueChanged, this, &Self::HandleRightGesture);
}

void HandGestureGrabManager::OnHandGesturePerformed(const BaseInteractorVariable& interactor,
                                                    const BoolVariable& gesture) const {
    const Ref<NearFarInteractor> hand = interactor.Value().As<NearFarInteractor>();
    if (!hand) return DebugManager::LogError("Base interactor variable is not a near far interactor", this);
    gesture.Value() ? Grab(*hand) : Release(*hand);
}

void HandGestureGrabManager::Grab(NearFarInteractor& hand) const {
    const Ref<BaseInteractable> target = ItemOrEmpty(hand.ValidTargets(), 0);
    if (!target || target->Owner().Tag() != interactableTag || FilteredSocketInteractor::Protects(*target)) return;
    restrictedDropInteractionManager->SelectEnter(hand, target);

    const bool isPress = target.As<SimpleInteractable>() && !Carries<DropAnywhereBehaviour>(target);
    if (isPress && hand.IsSelecting(target)) restrictedDropInteractionManager->SelectExit(hand, target);
}

void HandGestureGrabManager::Release(NearFarInteractor& hand) const {
    const Ref<BaseInteractable> held = hand.FirstSelected();
    if (Carries<DropAnywhereBehaviour>(held) || Carries<DropOnButtonReleaseBehaviour>(held)) {
        restrictedDropInteractionManager->SelectExit(hand, held);
    }
}

} // namespace Zelvo::XRInteractionKit
