/*
 * Follows the select events of one interactor and poses a hand model on the object that is held.
 * ApplyOffset is empty in this class, so ApplyPose only turns the fingers, and FixTo does the
 * placing for fixed grips alone. Release reverses this: default fingers, hidden renderers and no
 * parent.
 */
#include "xr/poses/GrippedHand.h"

#include "engine/graphics/Renderer.h"
#include "interaction/ComponentBeside.h"
#include "xr/poses/PoseContainer.h"

namespace Zelvo::ExternalPackages::HandsPoser {

void GrippedHand::Describe(Type<GrippedHand>& type) {
    type.Base<BaseHand>()
        .Field("targetInteractor", &GrippedHand::targetInteractor)
        .Operation("TryApplyObjectPose", &GrippedHand::TryApplyObjectPose)
        .Operation("TryApplyDefaultPose", &GrippedHand::TryApplyDefaultPose);
}

void GrippedHand::OnEnable() {
    _subscriptions.Add(targetInteractor, &BaseInteractor::SelectEntered, this, &GrippedHand::HandleSelectEntered);
    _subscriptions.Add(targetInteractor, &BaseInteractor::SelectExited, this, &GrippedHand::HandleSelectExited);
}

void GrippedHand::TryApplyObjectPose(Ref<BaseInteractable> interactable) {
    const auto container = ComponentBeside<PoseContainer>(interactable);
    if (!container || !container->pose) return;
    ApplyPose(container->pose);
    // For an ordinary grip the fingers have been turned by now, but the model is neither shown nor
    // moved.
    if (!Carries<FixedHandGripBehaviour>(interactable)) return;
    SetVisible(true);
    FixTo(interactable->GetTransform(), *container->pose);
}

void GrippedHand::TryApplyDefaultPose(Ref<BaseInteractable> interactable) {
    if (!Carries<PoseContainer>(interactable)) return;
    // Without a default pose the fingers stay as they were, and the model is hidden all the same.
    if (defaultPose) ApplyDefaultPose();
    SetVisible(false);
    if (Carries<FixedHandGripBehaviour>(interactable)) GetTransform().SetParent(nullptr);
}

void GrippedHand::SetVisible(bool isVisible) const {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) renderer->SetEnabled(isVisible);
}

} // namespace Zelvo::ExternalPackages::HandsPoser
