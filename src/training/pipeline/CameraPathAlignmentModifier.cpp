/*
 * Shifts a position by the opposite of the camera's offset from its rig, on the chosen axes. Apply
 * runs through its gates first: the switch, the camera, the once-only flag and a countdown of
 * calls. After that it corrects at each call, or just once if so set. ResetAlignment reopens the
 * last two gates.
 */
#include "training/pipeline/CameraPathAlignmentModifier.h"

#include "engine/graphics/Camera.h"

namespace Zelvo::Utils {

void CameraPathAlignmentModifier::Describe(Type<CameraPathAlignmentModifier>& type) {
    using Self = CameraPathAlignmentModifier;
    type.Base<TransformModifier>()
        .Field("cameraTransform", &Self::cameraTransform)
        .Field("playerRootTransform", &Self::playerRootTransform)
        .Field("alignmentAxes", &Self::alignmentAxes)
        .Field("applyAlignment", &Self::applyAlignment)
        .Field("onlyApplyOnce", &Self::onlyApplyOnce)
        .Field("framesToWaitBeforeApplying", &Self::framesToWaitBeforeApplying)
        .Field("cameraOffset", &Self::cameraOffset)
        .Field("correctionApplied", &Self::correctionApplied)
        .Field("finalCameraPosition", &Self::finalCameraPosition)
        .Field("hasAppliedCorrection", &Self::hasAppliedCorrection)
        .Field("remainingFramesToWait", &Self::remainingFramesToWait)
        .Operation("ResetAlignment", &Self::ResetAlignment);
}

void CameraPathAlignmentModifier::Apply(Vector3& pos, Quaternion&, Ref<Transform> reference) {
    if (!applyAlignment || !cameraTransform || (onlyApplyOnce && hasAppliedCorrection)) return;
    // Counts calls of Apply, not time: with 2 remaining, two calls pass without effect and the
    // third corrects. Calls stopped by the check above do not count.
    if (remainingFramesToWait >= 1) {
        --remainingFramesToWait;
        return;
    }
    if (!reference) return DebugManager::LogError("CameraPathAlignmentModifier: reference transform is null");

    cameraOffset = cameraTransform->Position() - (playerRootTransform ? playerRootTransform : reference)->Position();
    // With the rig at (1, 0, 0), the camera at (1.3, 1.6, 0.2) and the axes x and z, the
    // correction is (-0.3, 0, -0.2); the height is left alone.
    correctionApplied = alignmentAxes.Select(-cameraOffset, {0, 0, 0});
    pos += correctionApplied;
    // Where the camera will be if the rig is placed at pos and the offset stays as measured.
    finalCameraPosition = pos + cameraOffset;
    if (onlyApplyOnce) hasAppliedCorrection = true;
}

void CameraPathAlignmentModifier::ResetAlignment() {
    hasAppliedCorrection = false;
    correctionApplied = {0, 0, 0};
    remainingFramesToWait = framesToWaitBeforeApplying;
}

void CameraPathAlignmentModifier::OnValuesEdited() {
    // Fills in the main camera just where none was chosen, so an author's choice survives later
    // edits.
    if (!cameraTransform) cameraTransform = Camera::MainTransform();
}

void CameraPathAlignmentModifier::OnDrawGizmosSelected(Gizmos& gizmos) {
    gizmos.SetColor(Color::Cyan);
    if (cameraTransform) gizmos.DrawWireSphere(cameraTransform->Position(), 0.1f);
}

} // namespace Zelvo::Utils
