/*
 * Lets one hand at a time drive a mechanism, and raises events as it arrives at an end of its
 * range or comes back between them. OnGripped admits an interactor for which HandOf finds a hand
 * transform, and Grip keeps both for derived classes to read. Release clears the pair again.
 */
#include "interaction/mechanisms/HandDrivenMechanism.h"

#include "engine/xr/interactors/AimingInteractor.h"
#include "interaction/ComponentBeside.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

void LimitEvents::Describe(Type<LimitEvents>& type) {
    type.Field("minLimitEvent", &LimitEvents::minLimitEvent)
        .Field("maxLimitEvent", &LimitEvents::maxLimitEvent)
        .Field("regularValueEvent", &LimitEvents::regularValueEvent);
}

void LimitEvents::RaiseChange(LimitState before, LimitState now) const {
    // Unknown raises nothing, yet a first move from Unknown to Regular does raise
    // regularValueEvent.
    if (now == before) return;
    if (now == LimitState::AtMax) maxLimitEvent.Invoke();
    if (now == LimitState::AtMin) minLimitEvent.Invoke();
    if (now == LimitState::Regular) regularValueEvent.Invoke();
}

void HandDrivenMechanism::Describe(Type<HandDrivenMechanism>& type) {
    type.Field("rightHandTransform", &HandDrivenMechanism::rightHandTransform)
        .Field("leftHandTransform", &HandDrivenMechanism::leftHandTransform)
        .Operation("OnGripped", &HandDrivenMechanism::OnGripped)
        .Operation("OnReleased", &HandDrivenMechanism::OnReleased);
}

void HandDrivenMechanism::OnGripped(const SelectEnterArgs& args) {
    if (HandOf(args.interactor)) Grip(args.interactor);
}

void HandDrivenMechanism::Grip(Ref<BaseInteractor> interactor) {
    mainInteractor = interactor;
    mainInteractorTransform = HandOf(interactor);
}

void HandDrivenMechanism::Release(Ref<BaseInteractor> interactor) {
    // A second hand that grips takes over, so the first hand's later release must not clear the
    // second's hold.
    if (interactor != mainInteractor) return;
    mainInteractor = nullptr;
    mainInteractorTransform = nullptr;
}

Ref<Transform> HandDrivenMechanism::HandOf(Ref<BaseInteractor> interactor) const {
    const Ref<NearFarInteractor> hand = ComponentBeside<NearFarInteractor>(interactor);
    if (!hand) return nullptr;
    // Any handedness other than Right falls to the left hand's variable.
    const Ref<TransformVariable> variable =
        hand->handedness == Handedness::Right ? rightHandTransform : leftHandTransform;
    return variable ? variable->Value() : nullptr;
}

} // namespace Zelvo::XRInteractionKit::Interaction::Input
