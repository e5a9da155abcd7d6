/*
 * Registers the watcher's members for scenes and clears the inherited movement flag before each
 * enabling.
 */
#include "xr/input/ControllerMovementEvents.h"

namespace Zelvo::XRInteractionSystem {

void ControllerMovementEvents::Describe(Type<ControllerMovementEvents>& type) {
    using Self = ControllerMovementEvents;
    type.Base<MovementWatcher>()
        .Field("controller", &Self::controller)
        .Field("OnControllerMovingIs", &Self::OnControllerMovingIs)
        .Operation("CheckController", &Self::CheckController);
}

void ControllerMovementEvents::OnEnable() {
    // Cleared first, so the base enabling does not start from the movement state of the last
    // session.
    wasTargetMoved = false;
    MovementWatcher::OnEnable();
}

} // namespace Zelvo::XRInteractionSystem
