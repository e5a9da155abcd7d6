/*
 * Writes a pose into the variable of the hand that selects this object and resets that variable on
 * release. The gadget beside the interactor decides the side by its tag, and an interactor without
 * one changes nothing.
 */
#include "xr/poses/PoseSetterOnSelection.h"

#include "engine/xr/interactors/InputInteractor.h"
#include "interaction/ComponentBeside.h"

namespace Zelvo::ExternalPackages::HandsPoser {
namespace {

Ref<Gadget> HandOf(const InteractionArgs& args) {
    return ComponentBeside<Gadget>(args.interactor.As<InputInteractor>());
}

} // namespace

void PoseSetterOnSelection::Describe(Type<PoseSetterOnSelection>& type) {
    using Self = PoseSetterOnSelection;
    type.Base<XRInteractionEventHandlerBase>()
        .Field("leftInputTag", &Self::leftInputTag)
        .Field("rightInputTag", &Self::rightInputTag)
        .Field("currentLeftHandPose", &Self::currentLeftHandPose)
        .Field("currentRightHandPose", &Self::currentRightHandPose)
        .Field("poseToSet", &Self::poseToSet);
}

void PoseSetterOnSelection::OnSelectEntered(const SelectEnterArgs& args) {
    const Ref<Gadget> hand = HandOf(args);
    if (!hand) return;
    // Set before the variable notifies, so that whoever reacts to the new pose can already read
    // the transform. It is stored in the pose itself, which other objects may share.
    if (GetComponent<FixedHandGripBehaviour>()) poseToSet->SetFixedPoseTransform(GetTransform());
    if (const auto variable = PoseVariableOf(*hand)) variable->SetValueAndNotify(poseToSet);
}

void PoseSetterOnSelection::OnSelectExited(const SelectExitArgs& args) {
    const Ref<Gadget> hand = HandOf(args);
    if (!hand) return;
    if (GetComponent<FixedHandGripBehaviour>()) poseToSet->ResetFixedPoseTransform();
    // Runs after the fixed transform is cleared, so a reaction to the reset finds none.
    if (const auto variable = PoseVariableOf(*hand)) variable->ResetValue();
}

Ref<AssetObjectVariable> PoseSetterOnSelection::PoseVariableOf(const Gadget& hand) const {
    if (hand.GetGadgetTag() == leftInputTag) return currentLeftHandPose;
    return hand.GetGadgetTag() == rightInputTag ? currentRightHandPose : nullptr;
}

} // namespace Zelvo::ExternalPackages::HandsPoser
