/*
 * Gives hand models a pose in two ways: on request, to the hands beside a chosen interactor, or by
 * a trigger zone, to a hand that enters with nothing selected. The zone puts the hand back into
 * its default pose on the way out.
 */
#include "xr/poses/PoseContainer.h"

#include "engine/xr/interactors/AimingInteractor.h"
#include "xr/poses/GameplayHand.h"

namespace Zelvo::ExternalPackages::HandsPoser {
namespace {

/// None unless it comes with a near-far interactor that is not selecting.
Ref<GameplayHand> EmptyHandOf(const Collider& collider) {
    const auto interactor = collider.GetComponentInChildren<NearFarInteractor>();
    // Asked anew on entry and on exit. A hand that is selecting on its way out keeps its pose, and
    // _onHandExit is not raised for it.
    return interactor && !interactor->IsSelectInputActive() ? collider.GetComponentInChildren<GameplayHand>() : nullptr;
}

} // namespace

void PoseContainer::Describe(Type<PoseContainer>& type) {
    type.Field("pose", &PoseContainer::pose)
        .Field("interactor", &PoseContainer::interactor)
        .Operation("ChangeInteractor", &PoseContainer::ChangeInteractor)
        .Operation("ForceChangePose", &PoseContainer::ForceChangePose)
        .Operation("ForceChangePoseLerping", &PoseContainer::ForceChangePoseLerping);
}

void PoseContainer::ForceChangePose(Ref<Pose> newPose) {
    for (const Ref<GameplayHand>& hand : Hands()) hand->ChangePose(newPose);
}

void PoseContainer::ForceChangePoseLerping(Ref<Pose> newPose) {
    for (const Ref<GameplayHand>& hand : Hands()) hand->ChangePoseLerping(newPose);
}

std::vector<Ref<GameplayHand>> PoseContainer::Hands() const {
    // An unset variable and one without a value both end as null here.
    return GameplayHand::Beside(interactor ? interactor->Value() : nullptr, Include::ActiveOnly);
}

void PoseArea::Describe(Type<PoseArea>& type) {
    type.Field("_pose", &PoseArea::_pose)
        .Field("_onHandEnter", &PoseArea::_onHandEnter)
        .Field("_onHandExit", &PoseArea::_onHandExit);
}

void PoseArea::OnTriggerEnter(Ref<Collider> other) {
    const Ref<GameplayHand> hand = EmptyHandOf(*other);
    if (!hand) return;
    // The pose is applied before the event, so listeners find the hand already in it.
    hand->ApplyPose(_pose);
    _onHandEnter.Invoke();
}

void PoseArea::OnTriggerExit(Ref<Collider> other) {
    const Ref<GameplayHand> hand = EmptyHandOf(*other);
    if (!hand) return;
    hand->ApplyDefaultPose();
    _onHandExit.Invoke();
}

} // namespace Zelvo::ExternalPackages::HandsPoser
