#pragma once

#include "engine/graphics/Gizmos.h"
#include "training/pipeline/TransformModifier.h"

namespace Zelvo::Utils {

/// Takes the camera's offset from its rig off the position, so that the camera lands where the rig's origin would have.
class CameraPathAlignmentModifier : public TransformModifier, public GizmoSource {
public:
    static void Describe(Type<CameraPathAlignmentModifier>& type);
    CameraPathAlignmentModifier() : TransformModifier({1, 0.5f, 0, 1}) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;
    void OnDrawGizmosSelected(Gizmos& gizmos) override;

    /// Allows another once-only correction, and begins the wait; that counts only after this call.
    void ResetAlignment();

protected:
    void OnValuesEdited() override;

private:
    Ref<Transform> cameraTransform;
    Ref<Transform> playerRootTransform; ///< The reference when empty.
    AxisMask alignmentAxes;
    bool applyAlignment = true;
    bool onlyApplyOnce = false;
    int framesToWaitBeforeApplying = 0;

    Vector3 cameraOffset{0, 0, 0}, correctionApplied{0, 0, 0}, finalCameraPosition{0, 0, 0};
    bool hasAppliedCorrection = false;
    int remainingFramesToWait = 0;
};

} // namespace Zelvo::Utils
