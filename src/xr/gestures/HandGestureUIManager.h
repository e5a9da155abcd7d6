#pragma once

#include "engine/scene/events/Subscriptions.h"
#include "state/variables/BoolVariable.h"

namespace Zelvo::XRInteractionKit {

/// Makes each hand's grab gesture press that hand's "indexPressed" control, so that the actions bound to it see a
/// button. Enabling it clears both flags, and tells nobody.
class HandGestureUIManager : public Component {
public:
    static void Describe(Type<HandGestureUIManager>& type);

    /// Any variable but the left hand's counts as the right hand's.
    void OnHandGesturePerformed(Ref<BoolVariable> gesturePerformed);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void HandleLeftChanged() { OnHandGesturePerformed(isLeftHandGrabGesturePerformed); }
    void HandleRightChanged() { OnHandGesturePerformed(isRightHandGrabGesturePerformed); }

    Ref<BoolVariable> isLeftHandGrabGesturePerformed, isRightHandGrabGesturePerformed;

    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRInteractionKit
