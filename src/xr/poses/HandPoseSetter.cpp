/*
 * Listens to two variables, the hand's pose and the interactor in use, and passes the result to a
 * GameplayHand. A new pose raises the event for a controller or for a bare hand, and then either
 * poses the model or returns it to tracking. The model is looked up each time beside the
 * interactor. One that went to an object for a fixed pose can't be found there, so it is
 * remembered until the next change.
 */
#include "xr/poses/HandPoseSetter.h"

#include "base/ItemAt.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::ExternalPackages::HandsPoser {

void HandPoseSetter::Describe(Type<HandPoseSetter>& type) {
    type.Field("currentHandPose", &HandPoseSetter::currentHandPose)
        .Field("interactor", &HandPoseSetter::interactor)
        .Field("OnControllerPoseChanged", &HandPoseSetter::OnControllerPoseChanged)
        .Field("OnHandPoseChanged", &HandPoseSetter::OnHandPoseChanged)
        .Field("OnPoseApplied", &HandPoseSetter::OnPoseApplied)
        .Field("controller1Interactor", &HandPoseSetter::controller1Interactor)
        .Field("controller2Interactor", &HandPoseSetter::controller2Interactor)
        .Field("currentInteractor", &HandPoseSetter::currentInteractor)
        .Field("defaultControllerPose", &HandPoseSetter::defaultControllerPose);
}

void HandPoseSetter::OnEnable() {
    _subscriptions.Add(currentHandPose, &ScriptableVariable::OnValueChanged, this, &HandPoseSetter::HandlePoseChanged);
    _subscriptions.Add(currentInteractor, &ScriptableVariable::OnValueChanged, this,
                       &HandPoseSetter::HandleInteractorChanged);
}

void HandPoseSetter::HandleInteractorChanged() {
    if (currentHandPose->Value() || !IsController()) return;
    // Set without notice so that HandlePoseChanged doesn't run for it, which is why ChangePose is
    // called directly.
    currentHandPose->ForceValueWithoutNotify(defaultControllerPose);
    ChangePose();
}

void HandPoseSetter::HandlePoseChanged() {
    if (!interactor->Value()) return;
    const bool isSet = static_cast<bool>(currentHandPose->Value());
    const Ref<Pose> newPose = currentHandPose->Value().As<Pose>();

    // The default controller pose means nothing to a bare hand, so it is reported as no pose and
    // the model is left alone.
    if (!IsController() && newPose && newPose == defaultControllerPose) {
        OnHandPoseChanged.Invoke(false);
    } else {
        (IsController() ? OnControllerPoseChanged : OnHandPoseChanged).Invoke(isSet);
        // If there is no model to restore, control goes on to ChangePose, which only logs a
        // warning for an empty pose.
        if (!isSet && lastPose && RestoreHandTracking()) return;
        ChangePose();
    }
    lastPose = newPose;
}

void HandPoseSetter::ChangePose() {
    const Ref<Pose> pose = currentHandPose->Value().As<Pose>();
    if (!pose) return DebugManager::LogWarning("[ChangePose] currentHandPose is null");

    Ref<GameplayHand> hand = HandBesideInteractor();
    // Taking the remembered hand also clears it. After a fixed pose, an ordinary one finds nobody
    // beside the interactor, takes this hand and sends it home. Another fixed pose stores it again
    // below.
    if (!hand) hand = std::exchange(fixedPoseGameplayHand, nullptr);
    if (!hand) return;
    if (pose->fixedPoseTransform) fixedPoseGameplayHand = hand;
    hand->ChangePoseLerping(pose);
    OnPoseApplied.Invoke();
}

bool HandPoseSetter::RestoreHandTracking() {
    Ref<GameplayHand> hand = HandBesideInteractor();
    if (!hand) hand = std::exchange(fixedPoseGameplayHand, nullptr);
    if (hand) hand->RestoreHandTracking();
    return static_cast<bool>(hand);
}

bool HandPoseSetter::IsController() const {
    const Ref<BaseInteractor> inUse = interactor->Value();
    return inUse && (inUse == controller1Interactor || inUse == controller2Interactor);
}

Ref<GameplayHand> HandPoseSetter::HandBesideInteractor() const {
    // Inactive models count too, so a hand that is switched off is still found.
    return ItemOrEmpty(GameplayHand::Beside(interactor->Value(), Include::Inactive), 0);
}

} // namespace Zelvo::ExternalPackages::HandsPoser
