/*
 * Keeps the tracked head on a reference point by moving the room around it. OnFrame notices when
 * tracking begins, and OnAfterFrame turns the room once and then shifts it in each frame.
 */
#include "training/rig/BlockPlayerHeadPosition.h"

namespace Zelvo::Utils {

void BlockPlayerHeadPosition::Describe(Type<BlockPlayerHeadPosition>& type) {
    type.Field("referencia", &BlockPlayerHeadPosition::referencia).Field("cameraT", &BlockPlayerHeadPosition::cameraT);
}

void BlockPlayerHeadPosition::OnFrame() {
    // An untracked head has exactly the identity rotation.
    if (!isCorrected && glm::dot(cameraT->Rotation(), Quaternion(1, 0, 0, 0)) <= 0.999999f) needCorrection = true;
}

void BlockPlayerHeadPosition::OnAfterFrame() {
    Transform& room = GetTransform();
    if (needCorrection) {
        // With the head at a yaw of 30 degrees and the point at 90, an unturned room gets 60.
        room.SetRotation(Inverse(LookRotation(Flat(cameraT->Forward()))) * LookRotation(Flat(referencia->Forward())));
        needCorrection = false;
        isCorrected = true;
    }
    // This follows the turn, which itself swings the head to another place.
    room.SetPosition(room.Position() + referencia->Position() - cameraT->Position());
}

void BlockPlayerHeadPosition::OnDisable() { GetTransform().SetPositionAndRotation({0, 0, 0}, {1, 0, 0, 0}); }

} // namespace Zelvo::Utils
