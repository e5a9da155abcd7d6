#pragma once

#include "engine/xr/interactors/AimingInteractor.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

/// Switches a teleport ray, and the controller on the ray's object, for scene events.
class TeleportController : public Component {
public:
    static void Describe(Type<TeleportController>& type) {
        type.Field("_teleportController", &TeleportController::_teleportController)
            .Operation("ActivateTeleport", &TeleportController::ActivateTeleport)
            .Operation("DeactivateTeleport", &TeleportController::DeactivateTeleport);
    }

    void ActivateTeleport() const { TeleportControllerEnabled(true); }
    /// A moment later, so that a release that is under way still teleports. Activating meanwhile does not call it off.
    void DeactivateTeleport() { CallAfter(0.1f, &TeleportController::WaitAndDeactivate); }

private:
    void WaitAndDeactivate() { TeleportControllerEnabled(false); }

    void TeleportControllerEnabled(bool value) const {
        _teleportController->SetEnabled(value);
        _teleportController->GetComponent<ActionBasedController>()->SetInputActionsEnabled(value);
    }

    Ref<PointerInteractor> _teleportController;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Input
