/*
 * Reads the play area from the XR runtime, either as a list of points or as a stage rectangle, and
 * keeps its points in boundaryPoints. UpdateBoundarySize reduces the area to a width and a depth,
 * and NoteSize raises OnBoundaryChanged when these differ from the last ones noted.
 */
#include "xr/boundaries/BoundaryProviders.h"

#include "base/ItemAt.h"
#include "engine/xr/runtime/XrPlugin.h"

namespace Zelvo::XRInteractionSystem {
namespace {

/// Zero when the runtime has none.
Vector2 StageSize() {
    Vector2 size{0, 0};
    ActiveRuntime().TryGetBoundsRectangle(ReferenceSpace::Stage, size);
    return size;
}

} // namespace

void IBoundaryProvider::Describe(Type<IBoundaryProvider>& type) {
    using Self = IBoundaryProvider;
    type.Field("boundaryPoints", &Self::boundaryPoints)
        .Field("boundariesColor", &Self::boundariesColor)
        .Operation("GetBoundaryPoints", &Self::GetBoundaryPoints);
}

Vector3 IBoundaryProvider::GetSpaceCenter() const {
    Vector3 sum{0, 0, 0};
    for (const Vector3& point : boundaryPoints) sum += point;
    // An empty list gives the origin instead of a division by zero.
    return boundaryPoints.empty() ? sum : sum / static_cast<float>(boundaryPoints.size());
}

void LiveBoundaryProvider::Describe(Type<LiveBoundaryProvider>& type) {
    using Self = LiveBoundaryProvider;
    type.Base<IBoundaryProvider>()
        .Field("OnBoundaryChanged", &Self::OnBoundaryChanged)
        .Operation("UpdateBoundarySize", &Self::UpdateBoundarySize);
}

// The first size is only recorded. After 3 by 2, another 3 by 2 returns early, and 3 by 2.5 raises
// the event. An ignored difference is not stored, so small drifts add up against the last noted
// size.
void LiveBoundaryProvider::NoteSize(float width, float height) {
    const bool isFirst = std::exchange(firstUpdate, false);
    if (!isFirst && Approximately(width, lastWidth) && Approximately(height, lastHeight)) return;
    lastWidth = width;
    lastHeight = height;
    if (!isFirst) OnBoundaryChanged.Invoke();
}

std::vector<Vector3> XRInputBoundaryProvider::GetBoundaryPoints() {
    const Ref<XrInputSubsystem> subsystem = ItemOrEmpty(ActiveRuntime().InputSubsystems(), 0);
    if (!subsystem || !subsystem->TryGetBoundaryPoints(boundaryPoints)) return {};
    Log::Info("[BoundaryProvider] XRInputBoundaryProvider boundaries obtained");
    return boundaryPoints;
}

void XRInputBoundaryProvider::UpdateBoundarySize() {
    boundaryPoints = GetBoundaryPoints();
    // Without points the last size stays noted and no event is raised.
    if (boundaryPoints.empty()) {
        return Log::Warning("[XRInputBoundaryProvider] No boundary points available to calculate size.");
    }
    // Starting from a real point keeps the origin out of the box. Points with x from -1 to 2 and z
    // from -0.5 to 1.5 give 3 by 2; height is not counted.
    Vector3 min = boundaryPoints.front(), max = min;
    for (const Vector3& point : boundaryPoints) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    NoteSize(max.x - min.x, max.z - min.z);
}

std::vector<Vector3> OpenXRBoundaryProvider::GetBoundaryPoints() {
    boundaryPoints.clear();
    if (const Vector2 size = StageSize(); size.x > 0 && size.y > 0) {
        Log::Info("[BoundaryProvider] OpenXRBoundaryProvider boundaries obtained");
        // The stage's origin is the centre of its rectangle, so 3 by 2 gives corners at x 1.5 and
        // z 1 on either side, on the floor.
        const float x = size.x / 2, z = size.y / 2;
        boundaryPoints = {{x, 0, z}, {-x, 0, z}, {-x, 0, -z}, {x, 0, -z}};
    }
    return boundaryPoints;
}

void OpenXRBoundaryProvider::UpdateBoundarySize() {
    const Vector2 size = StageSize();
    // A missing stage counts as 0 by 0, so losing one of 3 by 2 raises the event.
    NoteSize(size.x, size.y);
}

} // namespace Zelvo::XRInteractionSystem
