#pragma once

#include "xr/avatar/BodyManager.h"

namespace Zelvo::BodyAvatar {

/// Seats the player in a vehicle, which then carries the room, and lets them out again; each with its own avatar. Both
/// finish at the end of the frame. Without a player neither raises its event; a step for a part that the rig lacks is
/// skipped.
class TeleportToVehicle : public Component {
public:
    static void Describe(Type<TeleportToVehicle>& type);

    // A second request in the same direction is ignored.
    void EnterVehicle();
    void ExitVehicle();

    /// Unlike PlayerUtils, it brings the head to the target's height too.
    static void MovePlayerTo(Ref<Transform> room, Ref<Transform> playerHead, Ref<Transform> targetPoint,
                             bool withRotation);

    SceneEvent<> OnEnteredVehicle, OnExitedVehicle;

private:
    Routine Enter();
    Routine Exit();
    /// False when there is no player.
    bool GetReferences();
    void AttachToVehicle();
    void DetachFromVehicle();
    void SwitchAvatar();

    Ref<Transform> placeToBeAttachedTo, playerHeadPlace, exitPlace;
    int insideVehicleAvatarIndex = 0, outsideVehicleAvatarIndex = 0;
    bool isWoman = false;
    std::string playerTag = "Player";

    Ref<SceneObject> room;
    Ref<Transform> playerCameraPosition, roomOriginalParent;
    Ref<BodyIKPlatform> playerBodyIKPlatform;
    Ref<BodyManager> bodyManager;
    bool isInsideVehicle = false;
};

} // namespace Zelvo::BodyAvatar
