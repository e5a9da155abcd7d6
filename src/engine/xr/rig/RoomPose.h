#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// A place in the player's room: the local space of the PlayerRig.
struct RoomPose {
    static void Describe(Type<RoomPose>& type) {
        type.Field("position", &RoomPose::position).Field("rotation", &RoomPose::rotation);
    }

    Vector3 position;
    Quaternion rotation;
};

} // namespace Zelvo::Engine
