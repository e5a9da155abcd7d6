/*
 * Connects the performed and canceled events of one input action to this component's handlers for
 * as long as it is enabled.
 */
#include "xr/input/ControllerButtonListener.h"

namespace Zelvo::XRInteractionSystem::Input {

void ControllerButtonListener::Describe(Type<ControllerButtonListener>& type) {
    using Self = ControllerButtonListener;
    type.Field("_actionReference", &Self::_actionReference)
        .Field("_inputAction", &Self::_inputAction)
        .Field("useReference", &Self::useReference)
        .Field("_onActionPerformed", &Self::_onActionPerformed)
        .Field("_onActionCancelled", &Self::_onActionCancelled);
}

void ControllerButtonListener::OnEnable() {
    CurrentAction()->OnPerformed.Add(this, &ControllerButtonListener::HandleOnActionPerformed);
    CurrentAction()->OnCanceled.Add(this, &ControllerButtonListener::HandleOnActionCancelled);
}

void ControllerButtonListener::OnDisable() {
    // The action is asked for anew here, so it has to be the one that OnEnable subscribed to; only
    // then do the removals find the handlers.
    CurrentAction()->OnPerformed.Remove(this, &ControllerButtonListener::HandleOnActionPerformed);
    CurrentAction()->OnCanceled.Remove(this, &ControllerButtonListener::HandleOnActionCancelled);
}

} // namespace Zelvo::XRInteractionSystem::Input
