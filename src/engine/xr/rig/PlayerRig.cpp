/*
 * Moves the player by moving the tracked space, allowing for where the head stands in it.
 */
#include "engine/xr/rig/PlayerRig.h"

namespace Zelvo::Engine {

void PlayerRig::Describe(Type<PlayerRig>& type) {
    type.Field("head", &PlayerRig::_head).Operation("StandAt", &PlayerRig::StandAt).Operation("Turn", &PlayerRig::Turn);
}

void PlayerRig::StandAt(Vector3 point) {
    // Only the head's horizontal offset is taken off: rig at the origin, head at (0.3, 1.7, 0.2),
    // point (5, 0, 5) gives a rig at (4.7, 0, 4.8).
    GetTransform().SetPosition(point - ProjectOnPlane(Head().Position() - GetTransform().Position(), WorldUp));
}

void PlayerRig::Turn(float degrees) { GetTransform().RotateAround(Head().Position(), WorldUp, degrees); }

void PlayerRig::Face(Vector3 direction) { Turn(SignedAngle(Flat(Head().Forward()), Flat(direction), WorldUp)); }

} // namespace Zelvo::Engine
