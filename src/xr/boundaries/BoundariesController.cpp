/*
 * Turns the points of each boundary provider on the same object into marker objects under one
 * parent. CreateVisibleBoundaries calls Mark for each provider, and Mark places its markers
 * through PlaceMarker. Showing or hiding acts on that parent, and so on all the markers together.
 */
#include "xr/boundaries/BoundariesController.h"

#include "engine/graphics/Renderer.h"

namespace Zelvo::XRInteractionSystem {

void BoundariesController::Describe(Type<BoundariesController>& type) {
    using Self = BoundariesController;
    type.Field("boundaryPointTemplate", &Self::boundaryPointTemplate)
        .Field("spaceCenterTemplate", &Self::spaceCenterTemplate)
        .Field("boundaryPointsParent", &Self::boundaryPointsParent)
        .Operation("CreateVisibleBoundaries", &Self::CreateVisibleBoundaries)
        .Operation("SetBoundariesVisibilityTo", &Self::SetBoundariesVisibilityTo)
        .Operation("ShowBoundaries", &Self::ShowBoundaries)
        .Operation("HideBoundaries", &Self::HideBoundaries);
}

void BoundariesController::CreateVisibleBoundaries() {
    for (const Ref<IBoundaryProvider>& provider : GetComponents<IBoundaryProvider>()) {
        // The try block is inside the loop, so an exception ends one provider only. Markers it had
        // placed by then remain.
        try {
            Mark(*provider);
        } catch (const std::exception& error) {
            Log::Warning(error.what(), this);
        }
    }
}

void BoundariesController::Mark(IBoundaryProvider& provider) const {
    const std::vector<Vector3> points = provider.GetBoundaryPoints();
    // Without points there is no centre marker either.
    if (points.empty()) return;
    for (const Vector3& point : points) {
        // The markers may be hidden for now, and are tinted all the same.
        const auto renderer =
            PlaceMarker(boundaryPointTemplate, point)->GetComponentInChildren<Renderer>(Include::Inactive);
        // The point template must contain a Renderer, as the result of the search is used
        // untested.
        renderer->GetMaterial()->SetColor(provider.boundariesColor);
    }
    // Asked for after GetBoundaryPoints, since the base class averages the points which that call
    // has stored.
    const Vector3 center = provider.GetSpaceCenter();
    PlaceMarker(spaceCenterTemplate, center);
    Log::Info("[BoundariesController] Space center: " + ToText(center));
}

Ref<SceneObject> BoundariesController::PlaceMarker(Ref<SceneObject> markerTemplate, Vector3 position) const {
    Transform& parent = boundaryPointsParent->GetTransform();
    const Ref<SceneObject> marker = Instantiate(markerTemplate, position, Quaternion());
    marker->GetTransform().SetParent(parent);
    return marker;
}

} // namespace Zelvo::XRInteractionSystem
