/*
 * Moves the tagged player object into a vehicle and back by changing its parent. Entering looks up
 * the rig's parts, lines the head up with the seat, attaches the room, and swaps the avatar at the
 * end of the frame. Leaving uses the references found on entry, so it depends on an earlier entry
 * that found the player. The flag isInsideVehicle makes the two requests alternate.
 */
#include "xr/avatar/TeleportToVehicle.h"

#include "engine/graphics/Camera.h"
#include "training/rig/PlayerUtils.h"

namespace Zelvo::BodyAvatar {

using Utils::PlayerUtils;

void TeleportToVehicle::Describe(Type<TeleportToVehicle>& type) {
    using Self = TeleportToVehicle;
    type.Field("placeToBeAttachedTo", &Self::placeToBeAttachedTo)
        .Field("playerHeadPlace", &Self::playerHeadPlace)
        .Field("exitPlace", &Self::exitPlace)
        .Field("insideVehicleAvatarIndex", &Self::insideVehicleAvatarIndex)
        .Field("outsideVehicleAvatarIndex", &Self::outsideVehicleAvatarIndex)
        .Field("isWoman", &Self::isWoman)
        .Field("playerTag", &Self::playerTag)
        .Field("OnEnteredVehicle", &Self::OnEnteredVehicle)
        .Field("OnExitedVehicle", &Self::OnExitedVehicle)
        .Operation("EnterVehicle", &Self::EnterVehicle)
        .Operation("ExitVehicle", &Self::ExitVehicle);
}

void TeleportToVehicle::EnterVehicle() {
    // The exchange sets the flag and returns its old value, so a second call finds true and starts
    // no routine.
    if (!std::exchange(isInsideVehicle, true)) StartRoutine(Enter());
}

void TeleportToVehicle::ExitVehicle() {
    if (std::exchange(isInsideVehicle, false)) StartRoutine(Exit());
}

void TeleportToVehicle::MovePlayerTo(Ref<Transform> room, Ref<Transform> playerHead, Ref<Transform> targetPoint,
                                     bool withRotation) {
    Utils::PositionAndOrientationSetter::SetPosition(room, playerHead, targetPoint, false);
    if (withRotation) PlayerUtils::SetPlayerLookingAt(room, playerHead, targetPoint);
}

Routine TeleportToVehicle::Enter() {
    if (!GetReferences()) co_return;
    AttachToVehicle();
    co_await EndOfFrame();
    SwitchAvatar();
    OnEnteredVehicle.Invoke();
}

Routine TeleportToVehicle::Exit() {
    // Only GetReferences sets room, so without a player found on entry there is nothing to undo.
    if (!room) co_return;
    DetachFromVehicle();
    co_await EndOfFrame();
    // The qualified name picks the shared helper over this class's own MovePlayerTo, so the head
    // is not brought to the height of exitPlace.
    if (playerCameraPosition) PlayerUtils::MovePlayerTo(room->GetTransform(), playerCameraPosition, exitPlace, true);
    OnExitedVehicle.Invoke();
}

bool TeleportToVehicle::GetReferences() {
    room = SceneObject::FindWithTag(playerTag);
    if (!room) return false;
    room->GetTransform().Root().SetPositionAndRotation(Vector3(), Quaternion());
    // Must be read before AttachToVehicle changes the parent, because DetachFromVehicle puts the
    // room back under it.
    roomOriginalParent = room->GetTransform().Parent();
    playerBodyIKPlatform = room->GetComponentInChildren<BodyIKPlatform>();
    bodyManager = room->GetComponentInChildren<BodyManager>();
    const Ref<Camera> camera = room->GetComponentInChildren<Camera>();
    playerCameraPosition = camera ? &camera->GetTransform() : nullptr;
    return true;
}

void TeleportToVehicle::AttachToVehicle() {
    // The head is lined up with the seat first, and then the vehicle becomes the parent of the
    // room.
    if (playerCameraPosition) MovePlayerTo(room->GetTransform(), playerCameraPosition, playerHeadPlace, true);
    room->GetTransform().SetParent(placeToBeAttachedTo);
}

void TeleportToVehicle::DetachFromVehicle() {
    Transform& floor = room->GetTransform();
    // The local pose is kept only for a moment: the next two lines turn the room upright in the
    // world and put it on its parent's origin.
    floor.SetParent(roomOriginalParent, Keep::LocalPose);
    floor.SetRotation(Quaternion());
    floor.SetLocalPosition(Vector3());
    if (playerBodyIKPlatform) {
        playerBodyIKPlatform->GetTransform().SetLocalPosition(Vector3());
        playerBodyIKPlatform->GetTransform().SetLocalRotation(Quaternion());
    }
    // Comes last, so the outside body is spawned when the room and the platform have been reset.
    if (bodyManager) bodyManager->TryChangeAvatar(outsideVehicleAvatarIndex, isWoman);
}

void TeleportToVehicle::SwitchAvatar() {
    // Spawning can give the platform another solver, so the avatar is changed before ik is read
    // below.
    if (bodyManager) bodyManager->TryChangeAvatar(insideVehicleAvatarIndex, isWoman);
    if (!playerBodyIKPlatform) return;
    Transform& platform = playerBodyIKPlatform->GetTransform();
    platform.SetPosition(platform.Position() + placeToBeAttachedTo->Position());
    if (!playerBodyIKPlatform->ik) return;
    Transform& body = playerBodyIKPlatform->ik->GetTransform();
    body.SetRotation(body.Rotation() * playerHeadPlace->Rotation());
}

} // namespace Zelvo::BodyAvatar
