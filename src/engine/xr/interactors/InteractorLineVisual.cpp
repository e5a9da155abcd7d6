/*
 * Copies the state of an aiming interactor into a line renderer after each frame, as two points:
 * its own position and the end of the ray.
 */
#include "engine/xr/interactors/InteractorLineVisual.h"

namespace Zelvo::Engine {

void InteractorLineVisual::Describe(Type<InteractorLineVisual>& type) {
    type.Requires<LineRenderer>()
        .Field("lineWidth", &InteractorLineVisual::lineWidth)
        .Field("validColorGradient", &InteractorLineVisual::validColorGradient)
        .Field("invalidColorGradient", &InteractorLineVisual::invalidColorGradient);
}

void InteractorLineVisual::OnAfterFrame() {
    const Ref<AimingInteractor> ray = GetComponent<AimingInteractor>();
    const Ref<LineRenderer> line = GetComponent<LineRenderer>();
    // This is false without an interactor too, so the return below also guards the later uses of
    // the ray.
    line->SetEnabled(ray && ray->End().kind != RayEndKind::None);
    if (!line->IsEnabled()) return;

    line->useWorldSpace = true;
    line->startWidth = line->endWidth = lineWidth;
    line->colorGradient = ray->CurrentHit().isValidTarget ? validColorGradient : invalidColorGradient;
    line->SetPositions(std::array{GetTransform().Position(), ray->End().point});
}

void InteractorLineVisual::OnDisable() {
    // The renderer is a component of its own, and would otherwise stay enabled with the last line.
    if (const Ref<LineRenderer> line = GetComponent<LineRenderer>()) line->SetEnabled(false);
}

} // namespace Zelvo::Engine
