/*
 * Turns input actions into a teleport mode and into turns of the rig. Performing the teleport
 * action enables the teleport interactor at once, while switching it off waits for OnAfterFrame.
 * Turns happen directly in the action's callback.
 */
#include "engine/xr/rig/ControllerInputActionManager.h"

#include "engine/xr/rig/PlayerRig.h"

namespace Zelvo::Engine {

void ControllerInputActionManager::Describe(Type<ControllerInputActionManager>& type) {
    type.Field("m_TeleportMode", &ControllerInputActionManager::m_TeleportMode)
        .Field("m_TeleportModeCancel", &ControllerInputActionManager::m_TeleportModeCancel)
        .Field("m_SnapTurn", &ControllerInputActionManager::m_SnapTurn)
        .Field("m_TeleportInteractor", &ControllerInputActionManager::m_TeleportInteractor)
        .Field("snapTurnDegrees", &ControllerInputActionManager::snapTurnDegrees);
}

void ControllerInputActionManager::OnEnable() {
    if (m_TeleportInteractor) m_TeleportInteractor->SetEnabled(false);
    Listen(true);
}

void ControllerInputActionManager::OnDisable() {
    Listen(false);
    EndTeleportMode();
    // Called directly, so that the ray goes off now without waiting for the end of a frame.
    OnAfterFrame();
}

void ControllerInputActionManager::Listen(bool listens) {
    const auto listen = [&](const ActionReference& reference, auto event, auto method) {
        if (!reference.action) return;
        // Unary * binds tighter than .*, so the action is dereferenced first and its event picked
        // from it.
        auto& listeners = *reference.action.*event;
        listens ? listeners.Add(this, method) : listeners.Remove(this, method);
    };
    // Adding and removing share this list, so that a listener added on enabling is also removed on
    // disabling.
    listen(m_TeleportMode, &InputAction::OnPerformed, &ControllerInputActionManager::BeginTeleportMode);
    listen(m_TeleportMode, &InputAction::OnCanceled, &ControllerInputActionManager::EndTeleportMode);
    listen(m_TeleportModeCancel, &InputAction::OnPerformed, &ControllerInputActionManager::EndTeleportMode);
    listen(m_SnapTurn, &InputAction::OnPerformed, &ControllerInputActionManager::SnapTurn);
}

void ControllerInputActionManager::BeginTeleportMode() {
    _isInTeleportMode = true;
    if (!m_TeleportInteractor) return;
    // Remembered apart from the field, so that the interactor switched off later is the one
    // switched on here.
    _enabledRay = m_TeleportInteractor;
    _enabledRay->SetEnabled(true);
}

/// The ray outlasts the mode until here, so that a release in the same frame still teleports.
void ControllerInputActionManager::OnAfterFrame() {
    // The exchange empties the reference, so each ray is switched off once and not again in every
    // later frame.
    if (!_isInTeleportMode && _enabledRay) std::exchange(_enabledRay, {})->SetEnabled(false);
}

void ControllerInputActionManager::SnapTurn(const ActionContext& context) {
    const Ref<PlayerRig> rig = PlayerRig::Find();
    const auto stick = context.value.As<Vector2>();
    if (!rig) return;
    // The stronger axis decides: (0.8, -0.3) turns by the snap angle, (0.3, -0.8) turns right
    // round, and (0.1, 0.9) does nothing. A tie counts as vertical.
    if (std::abs(stick.x) > std::abs(stick.y)) {
        rig->Turn(Sign(stick.x) * snapTurnDegrees);
    } else if (stick.y < 0) {
        rig->Turn(180);
    }
}

} // namespace Zelvo::Engine
