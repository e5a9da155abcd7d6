#pragma once

#include "engine/xr/interactors/AimingInteractor.h"

namespace Zelvo::Engine {

/// Locomotion with one controller: its teleport ray is enabled only during teleport mode, and its snap turn turns the
/// PlayerRig. Any of the four stored references may be empty.
class ControllerInputActionManager : public Component {
public:
    static void Describe(Type<ControllerInputActionManager>& type);

    float snapTurnDegrees = 45; ///< For left and right; pulling back turns the player about.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    void Listen(bool listens);
    void BeginTeleportMode();
    void EndTeleportMode() { _isInTeleportMode = false; }
    void SnapTurn(const ActionContext& context);

    ActionReference m_TeleportMode, m_TeleportModeCancel, m_SnapTurn;
    Ref<PointerInteractor> m_TeleportInteractor;
    Ref<PointerInteractor> _enabledRay;
    bool _isInTeleportMode = false;
};

} // namespace Zelvo::Engine
