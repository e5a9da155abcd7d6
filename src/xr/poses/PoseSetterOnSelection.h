#pragma once

#include "interaction/handlers/XRInteractionEventHandlerBase.h"
#include "xr/poses/Pose.h"

namespace Zelvo::ExternalPackages::HandsPoser {

/// Puts the grip of its object into the pose variable of the hand that holds it. A hand is an input interactor, and its
/// gadget's tag tells which; the base's filter is not asked.
class PoseSetterOnSelection : public XRInteractionEventHandlerBase {
public:
    static void Describe(Type<PoseSetterOnSelection>& type);

protected:
    void OnSelectEntered(const SelectEnterArgs& args) override;
    void OnSelectExited(const SelectExitArgs& args) override;

private:
    /// None for a tag that is neither side's.
    Ref<AssetObjectVariable> PoseVariableOf(const Gadget& hand) const;

    Ref<GadgetTag> leftInputTag, rightInputTag;
    Ref<AssetObjectVariable> currentLeftHandPose, currentRightHandPose;
    Ref<Pose> poseToSet;
};

} // namespace Zelvo::ExternalPackages::HandsPoser
