/*
 * Each frame, where the pointer ends decides whether the reticle is removed or placed; the copy is
 * made at the first UI hit and reused until the pointer leaves the UI.
 */
#include "interaction/hands/ReticleNearFarHandler.h"

namespace Zelvo::XRInteractionKit {

void ReticleNearFarHandler::Describe(Type<ReticleNearFarHandler>& type) {
    type.Field("nearFarInteractor", &ReticleNearFarHandler::nearFarInteractor)
        .Field("reticleTemplate", &ReticleNearFarHandler::reticleTemplate);
}

void ReticleNearFarHandler::OnFrame() {
    const RayEnd end = nearFarInteractor->End();
    if (end.kind != RayEndKind::Ui) return RemoveReticle();
    const std::optional<CanvasHit> hit = nearFarInteractor->UiHit();
    // The end can be on the UI without hit details; a reticle already shown then stays where it
    // was.
    if (!hit) return;
    if (!currentReticle) currentReticle = Instantiate(reticleTemplate);
    currentReticle->GetTransform().SetPositionAndRotation(end.point, LookRotation(hit->normal));
}

} // namespace Zelvo::XRInteractionKit
