/*
 * Passes two boolean flags, one for each hand, to the input system as presses of the aim hand. A
 * change of either flag arrives through a subscription whose handler hands over its own variable,
 * and the flag's value at that moment decides between pressed and released.
 */
#include "xr/gestures/HandGestureUIManager.h"

#include "engine/input/InputSystem.h"

namespace Zelvo::XRInteractionKit {

void HandGestureUIManager::Describe(Type<HandGestureUIManager>& type) {
    using Self = HandGestureUIManager;
    type.Field("isLeftHandGrabGesturePerformed", &Self::isLeftHandGrabGesturePerformed)
        .Field("isRightHandGrabGesturePerformed", &Self::isRightHandGrabGesturePerformed)
        .Operation("OnHandGesturePerformed", &Self::OnHandGesturePerformed);
}

void HandGestureUIManager::OnEnable() {
    using Self = HandGestureUIManager;
    // Both variables must be set by now, since they are used without a test.
    isLeftHandGrabGesturePerformed->ForceValueWithoutNotify(false);
    isRightHandGrabGesturePerformed->ForceValueWithoutNotify(false);
    _subscriptions.Add(isLeftHandGrabGesturePerformed, &BoolVariable::OnValueChanged, this, &Self::HandleLeftChanged);
    _subscriptions.Add(isRightHandGrabGesturePerformed, &BoolVariable::OnValueChanged, this, &Self::HandleRightChanged);
}

void HandGestureUIManager::OnHandGesturePerformed(Ref<BoolVariable> gesturePerformed) {
    // The variable itself picks the hand and its value the state: the left one holding true
    // presses Left, and holding false releases it.
    const bool isLeft = gesturePerformed == isLeftHandGrabGesturePerformed;
    Inputs().SetAimHandPressed(isLeft ? Handedness::Left : Handedness::Right, gesturePerformed->Value());
}

} // namespace Zelvo::XRInteractionKit
