#pragma once

#include "training/transforms/PositionAndOrientationSetter.h"

namespace Zelvo::Utils {

/// Places the player by moving the room, the tracked play space that the head stands in.
struct PlayerUtils {
    /// The head ends over the target point, and the room's floor at its height.
    static void MovePlayerTo(Ref<Transform> room, Ref<Transform> playerHead, Ref<Transform> targetPoint,
                             bool withRotation) {
        PositionAndOrientationSetter::SetPosition(room, playerHead, targetPoint, true);
        if (withRotation) SetPlayerLookingAt(room, playerHead, targetPoint);
    }

    /// The head stays where it is, and faces the way that the target faces.
    static void SetPlayerLookingAt(Ref<Transform> room, Ref<Transform> playerHead, Ref<Transform> targetPoint) {
        PositionAndOrientationSetter::SetOrientation(room, playerHead, targetPoint);
    }
};

} // namespace Zelvo::Utils
