/*
 * Turns one chosen interaction event into a move of the player's rig, each hook comparing its own
 * kind with teleportTrigger.
 */
#include "engine/xr/interactables/TeleportAnchor.h"

#include "engine/xr/rig/PlayerRig.h"

namespace Zelvo::Engine {

void TeleportAnchor::Describe(Type<TeleportAnchor>& type) {
    type.Base<BaseInteractable>()
        .Field("teleportTrigger", &TeleportAnchor::teleportTrigger)
        .Field("anchorTransform", &TeleportAnchor::anchorTransform)
        .Field("matchesDirection", &TeleportAnchor::matchesDirection)
        .Operation("RequestTeleport", &TeleportAnchor::RequestTeleport);
}

void TeleportAnchor::RequestTeleport() {
    const Ref<PlayerRig> rig = PlayerRig::Find();
    if (!rig) return;
    // The turn comes before the move, so the position is set last, whatever turning does to it.
    const Transform& place = anchorTransform ? *anchorTransform : GetTransform();
    if (matchesDirection) rig->Face(place.Forward());
    rig->StandAt(place.Position());
}

void TeleportAnchor::OnSelectEntered(const SelectEnterArgs& args) {
    // The base raises the event first, so listeners run while the rig is still where it was, and
    // the trigger is read after them.
    BaseInteractable::OnSelectEntered(args);
    if (teleportTrigger == TeleportTrigger::OnSelectEntered) RequestTeleport();
}

void TeleportAnchor::OnSelectExited(const SelectExitArgs& args) {
    BaseInteractable::OnSelectExited(args);
    // Switching the anchor off while it is selected must not move the player. A selection that
    // ends because another interactor takes over is not cancelled, and so does teleport.
    if (teleportTrigger == TeleportTrigger::OnSelectExited && !args.isCanceled) RequestTeleport();
}

void TeleportAnchor::OnActivated(const ActivateArgs& args) {
    BaseInteractable::OnActivated(args);
    if (teleportTrigger == TeleportTrigger::OnActivated) RequestTeleport();
}

void TeleportAnchor::OnDeactivated(const DeactivateArgs& args) {
    BaseInteractable::OnDeactivated(args);
    if (teleportTrigger == TeleportTrigger::OnDeactivated) RequestTeleport();
}

} // namespace Zelvo::Engine
