/*
 * Teleport mode works like a lock that the controllers share. OnStart enters this one in the
 * shared list and hooks its handlers to the manager's actions. Performing the mode action takes
 * the lock and disables that action on the others; cancelling gives the lock back through
 * ReleaseGuard, which enables it again on the listed controllers. OnDestroy releases it too, so a
 * controller that goes away while teleporting does not leave the others shut out.
 */
#include "interaction/controllers/ControllerInputActionManagerExtended.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

void ControllerInputActionManagerExtended::Describe(Type<ControllerInputActionManagerExtended>& type) {
    using Self = ControllerInputActionManagerExtended;
    type.Field("controllerInputActionManager", &Self::controllerInputActionManager)
        .Field("teleportInteractor", &Self::teleportInteractor)
        .Operation("SetTeleportInteractorActive", &Self::SetTeleportInteractorActive);
}

void ControllerInputActionManagerExtended::SetTeleportInteractorActive(bool active) const {
    const Ref<PointerInteractor> ray = active ? teleportInteractor : nullptr;
    if (const auto member = ManagerMember("m_TeleportInteractor")) member->Set(ValueView::Of(ray));
}

void ControllerInputActionManagerExtended::OnStart() {
    using Self = ControllerInputActionManagerExtended;
    App().Shared<Guard>().allControllers.emplace_back(this);
    // Kept in a field because the other controllers switch it off and on from their own handlers.
    m_TeleportModeAction = ManagerAction("m_TeleportMode");
    if (const Ref<InputAction> mode = m_TeleportModeAction.action) {
        mode->OnPerformed.Add(this, &Self::OnTeleportModePerformed);
        mode->OnCanceled.Add(this, &Self::OnTeleportModeCanceled);
    }
    if (const Ref<InputAction> cancel = ManagerAction("m_TeleportModeCancel").action) {
        cancel->OnPerformed.Add(this, &Self::OnTeleportModeCanceled);
    }
}

void ControllerInputActionManagerExtended::OnDestroy() {
    // Taken off the list first, so that the release enables the action only on the controllers
    // that remain.
    std::erase(App().Shared<Guard>().allControllers, this);
    ReleaseGuard();
}

void ControllerInputActionManagerExtended::OnTeleportModePerformed() {
    Guard& guard = App().Shared<Guard>();
    if (guard.activeController && guard.activeController != this) return;
    // Claimed before the loop: should disabling an action raise its cancel event, that
    // controller's ReleaseGuard finds another holder and changes nothing.
    guard.activeController = this;
    for (const auto& other : std::vector(guard.allControllers)) {
        if (other && other != this) other->m_TeleportModeAction.SetEnabled(false);
    }
    ManagerAction("m_SnapTurn").SetEnabled(false);
}

void ControllerInputActionManagerExtended::OnTeleportModeCanceled() {
    // The mode's own cancel and the separate cancel action both lead here. Whichever comes second
    // finds the lock already given back and does nothing.
    if (ReleaseGuard()) ManagerAction("m_SnapTurn").SetEnabled(true);
}

bool ControllerInputActionManagerExtended::ReleaseGuard() {
    Guard& guard = App().Shared<Guard>();
    if (guard.activeController != this) return false;
    guard.activeController = nullptr;
    for (const auto& controller : std::vector(guard.allControllers)) {
        if (controller) controller->m_TeleportModeAction.SetEnabled(true);
    }
    return true;
}

std::optional<MemberAccess> ControllerInputActionManagerExtended::ManagerMember(std::string_view name) const {
    return controllerInputActionManager ? FindMember(*controllerInputActionManager, name) : std::nullopt;
}

ActionReference ControllerInputActionManagerExtended::ManagerAction(std::string_view name) const {
    const std::optional<MemberAccess> member = ManagerMember(name);
    const BoxedValue value = member ? member->Get() : BoxedValue();
    // A missing manager, a missing field and a value of another type all end as an empty
    // reference.
    const ActionReference* reference = value.As<ActionReference>();
    return reference ? *reference : ActionReference();
}

} // namespace Zelvo::XRInteractionKit::Interaction::Input
