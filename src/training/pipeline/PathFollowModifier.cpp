/*
 * Reads one axis of the incoming position as progress along a path of points, and replaces the
 * chosen output axes with the path's position there. Apply drops empty points, clamps the input if
 * asked, finds the segment that holds it and subtracts the camera's offset, so that the camera
 * rather than its root follows the path. The points have to be in ascending order on the input
 * axis, which OnValuesEdited sees to by sorting. The offset is either live or, after a wait, held
 * until ResetCameraAnchor is called.
 */
#include "training/pipeline/PathFollowModifier.h"

namespace Zelvo::Utils {

namespace {

// Guards the use of an axis as an index: a value outside X to Z reads as 0 and writes nothing.
bool IsAxis(PathFollowModifier::Axis axis) {
    return axis >= PathFollowModifier::Axis::X && axis <= PathFollowModifier::Axis::Z;
}

} // namespace

void PathFollowModifier::Describe(Type<PathFollowModifier>& type) {
    using Self = PathFollowModifier;
    type.Base<TransformModifier>()
        .Field("inputAxis", &Self::inputAxis)
        .Field("outputAxes", &Self::outputAxes)
        .Field("cameraToAlign", &Self::cameraToAlign)
        .Field("playerRootForCamera", &Self::playerRootForCamera)
        .Field("anchorCameraOffsetOnce", &Self::anchorCameraOffsetOnce)
        .Field("secondsToWaitBeforeAnchoring", &Self::secondsToWaitBeforeAnchoring)
        .Field("pathPoints", &Self::pathPoints)
        .Field("clampToPathBounds", &Self::clampToPathBounds)
        .Field("interpolationMode", &Self::interpolationMode)
        .Field("previewProgress", &Self::previewProgress)
        .Field("enablePreview", &Self::enablePreview)
        .Field("currentInputValue", &Self::currentInputValue)
        .Field("normalizedProgress", &Self::normalizedProgress)
        .Field("calculatedOutput", &Self::calculatedOutput)
        .Field("anchoredCameraOffset", &Self::anchoredCameraOffset)
        .Field("hasAnchoredOffset", &Self::hasAnchoredOffset)
        .Field("remainingSecondsToWait", &Self::remainingSecondsToWait)
        .Operation("ResetCameraAnchor", &Self::ResetCameraAnchor);
}

void PathFollowModifier::Apply(Vector3& pos, Quaternion&, Ref<Transform>) {
    if (!HasPath()) {
        return DebugManager::LogError(
            fmt::format("PathFollowModifier requires at least 2 path points. Current count: {}", pathPoints.size()));
    }
    // Starts the wait for the anchor at the first call that has a path, so time spent before it
    // does not count.
    if (std::exchange(firstApply, false)) ResetCameraAnchor();

    const float first = InputOf(pathPoints.front()), last = InputOf(pathPoints.back());
    currentInputValue = GetAxisValue(pos, inputAxis);
    if (clampToPathBounds) {
        currentInputValue = Clamp(currentInputValue, first, last);
        // Written back as well, so that the position stays within the path even when the input
        // axis is not among the output axes.
        SetAxisValue(pos, inputAxis, currentInputValue);
    }
    calculatedOutput = CalculatePositionAtInputValue(currentInputValue);
    normalizedProgress = InverseLerp(first, last, currentInputValue);
    // Axes that are not selected keep their incoming value, including the clamped one.
    pos = outputAxes.Select(calculatedOutput - CameraOffset(), pos);
}

void PathFollowModifier::ResetCameraAnchor() {
    hasAnchoredOffset = false;
    anchoredCameraOffset = {0, 0, 0};
    timeWhenAnchorRequested = App().GetClock().Time();
    remainingSecondsToWait = secondsToWaitBeforeAnchoring;
}

Vector3 PathFollowModifier::CameraOffset() {
    // Both transforms are needed; without either, the root itself follows the path.
    if (!cameraToAlign || !playerRootForCamera) return {0, 0, 0};
    const Vector3 live = cameraToAlign->Position() - playerRootForCamera->Position();
    if (!anchorCameraOffsetOnce) return live;
    if (hasAnchoredOffset) return anchoredCameraOffset;

    const auto waited = static_cast<float>(App().GetClock().Time() - timeWhenAnchorRequested);
    remainingSecondsToWait = std::max(0.0f, secondsToWaitBeforeAnchoring - waited);
    // With a wait of 0.5 seconds, a call after 0.2 still uses the live offset and shows 0.3
    // remaining; the first call at or after 0.5 stores the offset, and later calls return that.
    if (waited >= secondsToWaitBeforeAnchoring) {
        anchoredCameraOffset = live;
        hasAnchoredOffset = true;
    }
    return live;
}

Vector3 PathFollowModifier::GetPositionAtProgress(float progress) {
    if (!HasPath()) return {0, 0, 0};
    // Progress is measured along the input axis and not by the path's length: from 2 to 10, a
    // progress of 0.25 looks up the input 4.
    return CalculatePositionAtInputValue(Lerp(InputOf(pathPoints.front()), InputOf(pathPoints.back()), progress));
}

Vector3 PathFollowModifier::CalculatePositionAtInputValue(float inputValue) const {
    for (std::size_t i = 0; i + 1 < pathPoints.size(); ++i) {
        const float from = InputOf(pathPoints[i]), to = InputOf(pathPoints[i + 1]);
        // Both ends count as inside. An input exactly on an inner point is taken by the earlier
        // segment, at its end, which is the same position.
        if (!(from <= inputValue && inputValue <= to)) continue;
        float t = InverseLerp(from, to, inputValue);
        // Eases in and out of every segment: 0.25 becomes 0.15625, 0.5 stays 0.5, and the ends
        // stay at 0 and 1.
        if (interpolationMode == InterpolationMode::Smooth) t = t * t * (3 - 2 * t);
        return Lerp(pathPoints[i]->Position(), pathPoints[i + 1]->Position(), t);
    }
    // Reached by an unclamped input beyond the path, which holds at the nearer end and is not
    // extrapolated.
    return (inputValue < InputOf(pathPoints.front()) ? pathPoints.front() : pathPoints.back())->Position();
}

bool PathFollowModifier::HasPath() {
    // Removes empty points from the list itself, so the code after this check can use each point
    // without testing it. Callers must therefore ask here first.
    std::erase(pathPoints, nullptr);
    return pathPoints.size() >= 2;
}

void PathFollowModifier::OnValuesEdited() {
    // Sorting is stable, so points with equal input values keep the order the author gave them.
    if (HasPath())
        std::ranges::stable_sort(pathPoints, {}, [&](const Ref<Transform>& point) { return InputOf(point); });
}

float PathFollowModifier::GetAxisValue(Vector3 position, Axis axis) {
    return IsAxis(axis) ? position[static_cast<int>(axis)] : 0;
}

void PathFollowModifier::SetAxisValue(Vector3& position, Axis axis, float value) {
    if (IsAxis(axis)) position[static_cast<int>(axis)] = value;
}

std::string PathFollowModifier::GetAxisLabel() const {
    return {IsAxis(inputAxis) ? "XYZ"[static_cast<int>(inputAxis)] : '?'};
}

void PathFollowModifier::OnDrawGizmos(Gizmos& gizmos) {
    if (!HasPath()) return;
    for (std::size_t i = 0; i < pathPoints.size(); ++i) {
        // Set again for each point, because the sphere before may have left green behind, and the
        // line should not take that colour.
        gizmos.SetColor(gizmoColor);
        if (i > 0) gizmos.DrawLine(pathPoints[i - 1]->Position(), pathPoints[i]->Position());
        gizmos.SetColor(i == 0 ? Color::Green : i + 1 == pathPoints.size() ? Color::Red : gizmoColor);
        gizmos.DrawSphere(pathPoints[i]->Position(), 0.05f);
    }
    gizmos.SetColor(gizmoColor);
    if (enablePreview) gizmos.DrawWireSphere(GetPositionAtProgress(previewProgress), 0.1f);
}

} // namespace Zelvo::Utils
