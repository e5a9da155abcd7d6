#pragma once

#include "engine/graphics/Gizmos.h"
#include "training/pipeline/TransformModifier.h"

namespace Zelvo::Utils {

/// Maps one coordinate of the position onto a line through scene points. Given a camera and its rig, it is the camera
/// that travels on the path, and not the rig's origin.
class PathFollowModifier : public TransformModifier, public GizmoSource {
public:
    enum class Axis { X, Y, Z };
    enum class InterpolationMode { Linear, Smooth };

    static void Describe(Type<PathFollowModifier>& type);
    PathFollowModifier() : TransformModifier({0.3f, 0.7f, 1, 1}) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;
    void OnDrawGizmos(Gizmos& gizmos) override;

    /// Follows the live camera again, for the settling time.
    void ResetCameraAnchor();
    /// From 0, the first point, to 1, the last. The origin when there is no path.
    Vector3 GetPositionAtProgress(float progress);
    float NormalizedProgress() const { return normalizedProgress; }
    std::string GetAxisLabel() const;

protected:
    void OnEnable() override { firstApply = true; }
    void OnValuesEdited() override;

private:
    static float GetAxisValue(Vector3 position, Axis axis);
    static void SetAxisValue(Vector3& position, Axis axis, float value);

    /// Drops the points that are gone, and tells whether enough remain.
    bool HasPath();
    float InputOf(const Ref<Transform>& point) const { return GetAxisValue(point->Position(), inputAxis); }
    Vector3 CalculatePositionAtInputValue(float inputValue) const;
    Vector3 CameraOffset();

    Axis inputAxis = Axis::Y;
    AxisMask outputAxes;
    Ref<Transform> cameraToAlign, playerRootForCamera;
    bool anchorCameraOffsetOnce = true; ///< Otherwise the camera's offset is measured every frame.
    float secondsToWaitBeforeAnchoring = 1;
    std::vector<Ref<Transform>> pathPoints; ///< Ascending on the input axis.
    bool clampToPathBounds = true;
    InterpolationMode interpolationMode = InterpolationMode::Linear;
    float previewProgress = 0;
    bool enablePreview = false;

    float currentInputValue = 0, normalizedProgress = 0;
    Vector3 calculatedOutput{0, 0, 0}, anchoredCameraOffset{0, 0, 0};
    bool hasAnchoredOffset = false;
    double timeWhenAnchorRequested = 0;
    float remainingSecondsToWait = 0;
    bool firstApply = true;
};

} // namespace Zelvo::Utils
