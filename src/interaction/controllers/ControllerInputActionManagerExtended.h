#pragma once

#include "engine/xr/rig/ControllerInputActionManager.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

/// Lets one controller at a time be in teleport mode. Meanwhile the others cannot enter it, and that one cannot snap
/// turn. It finds the actions among its manager's stored fields by name, and does without those that are not there.
class ControllerInputActionManagerExtended : public Component {
public:
    static void Describe(Type<ControllerInputActionManagerExtended>& type);

    /// Gives the manager its teleport ray, or takes it away.
    void SetTeleportInteractorActive(bool active) const;

private:
    /// Shared by all controllers.
    struct Guard {
        std::vector<Ref<ControllerInputActionManagerExtended>> allControllers;
        Ref<ControllerInputActionManagerExtended> activeController; ///< None while nobody is in teleport mode.
    };

    void OnStart() override;
    void OnDestroy() override;
    void OnTeleportModePerformed();
    void OnTeleportModeCanceled();
    /// False when it did not hold the guard.
    bool ReleaseGuard();
    std::optional<MemberAccess> ManagerMember(std::string_view name) const;
    ActionReference ManagerAction(std::string_view name) const;

    Ref<ControllerInputActionManager> controllerInputActionManager;
    Ref<PointerInteractor> teleportInteractor;
    ActionReference m_TeleportModeAction;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Input
