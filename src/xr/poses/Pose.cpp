/*
 * Holds the offset and finger values of a pose for each hand, and records them from live hands.
 * Recording goes in numbered steps: the object is held still, then the wrist's offset from it is
 * saved, then the fingers. The last two steps write different fields of the same HandInfo, so
 * either can be repeated without losing the other. Playback reads the data through GetHandInfo, by
 * the type of the hand.
 */
#include "xr/poses/Pose.h"

#include "engine/xr/interactables/GrabInteractable.h"
#include "xr/poses/GameplayHand.h"
#include "xr/poses/PreviewHand.h"

namespace Zelvo::ExternalPackages::HandsPoser {

void HandInfo::Describe(Type<HandInfo>& type) {
    type.Field("attachPosition", &HandInfo::attachPosition)
        .Field("attachRotation", &HandInfo::attachRotation)
        .Field("fingerRotations", &HandInfo::fingerRotations)
        .Field("fingerPositions", &HandInfo::fingerPositions);
}

void HandInfo::Save(const PreviewHand& hand) {
    // The preview hand's local values are taken as they are, so its parent sets the frame in which
    // the offset is later used.
    attachPosition = hand.GetTransform().LocalPosition();
    attachRotation = hand.GetTransform().LocalRotation();
    SaveRuntimePose(hand);
}

void HandInfo::SaveRuntimePose(const BaseHand& hand) {
    // Both lists follow the order of the hand's joints, and a hand with another number of joints
    // will skip them.
    fingerPositions = hand.GetJointPositions();
    fingerRotations = hand.GetJointRotations();
}

void HandInfo::SaveRuntimeOffset(const SceneObject& targetObject, const Transform& wrist) {
    const Transform& target = targetObject.GetTransform();
    attachPosition = target.InverseTransformPoint(wrist.Position());
    // This is the wrist's turn as seen from the object, so the pose still fits when the object is
    // turned. With the object at 90 degrees and the wrist at 120 about the same axis, 30 is
    // stored.
    attachRotation = Inverse(target.Rotation()) * wrist.Rotation();
}

void Pose::Describe(Type<Pose>& type) {
    type.Field("leftHandInteractor", &Pose::leftHandInteractor)
        .Field("rightHandInteractor", &Pose::rightHandInteractor)
        .Field("currentLeftHandPose", &Pose::currentLeftHandPose)
        .Field("currentRightHandPose", &Pose::currentRightHandPose)
        .Field("leftWristTransform", &Pose::leftWristTransform)
        .Field("rightWristTransform", &Pose::rightWristTransform)
        .Field("fingersRotationDuration", &Pose::fingersRotationDuration)
        .Field("handTranslationDuration", &Pose::handTranslationDuration)
        .Field("leftHandInfo", &Pose::leftHandInfo)
        .Field("rightHandInfo", &Pose::rightHandInfo)
        .Field("targetObject", &Pose::targetObject)
        .Operation("SetTargetObject", &Pose::SetTargetObject)
        .Operation("SetFixedPoseTransform", &Pose::SetFixedPoseTransform)
        .Operation("ResetFixedPoseTransform", &Pose::ResetFixedPoseTransform)
        .Operation("ApplyCurrentPoseToLeftHand", &Pose::ApplyCurrentPoseToLeftHand)
        .Operation("ApplyCurrentPoseToRightHand", &Pose::ApplyCurrentPoseToRightHand)
        .Operation("ResetLeftHand", &Pose::ResetLeftHand)
        .Operation("ResetRightHand", &Pose::ResetRightHand)
        .Operation("RuntimeCapture_01_PrepareObjectForCapturing", &Pose::RuntimeCapture_01_PrepareObjectForCapturing)
        .Operation("RuntimeCapture_02_SaveLeftHandOffset", &Pose::RuntimeCapture_02_SaveLeftHandOffset)
        .Operation("RuntimeCapture_02_SaveRightHandOffset", &Pose::RuntimeCapture_02_SaveRightHandOffset)
        .Operation("RuntimeCapture_03_SaveCurrentPoseToLeftHand", &Pose::RuntimeCapture_03_SaveCurrentPoseToLeftHand)
        .Operation("RuntimeCapture_03_SaveCurrentPoseToRightHand", &Pose::RuntimeCapture_03_SaveCurrentPoseToRightHand);
}

HandInfo Pose::GetHandInfo(HandType handType) const {
    switch (handType) {
    case HandType::Left: return leftHandInfo;
    case HandType::Right: return rightHandInfo;
    // A hand whose type is None gets an empty info here and not a failure.
    default: return HandInfo::Empty();
    }
}

void Pose::SaveCurrentPose(const BaseInteractorVariable& handInteractor, HandInfo& handInfo) {
    // Only active models are considered, and the first in the hierarchy is used. If there is none,
    // the info keeps its earlier fingers.
    const auto hands = GameplayHand::Beside(handInteractor.Value(), Include::ActiveOnly);
    if (!hands.empty()) handInfo.SaveRuntimePose(*hands.front());
}

void Pose::SaveCurrentOffset(const BaseInteractorVariable& handInteractor, HandInfo& handInfo,
                             Ref<Transform> wrist) const {
    // The offset comes from the wrist alone, but nothing is saved unless the hand also has an
    // interactor at that moment. The earlier offset then stays.
    if (handInteractor.Value() && wrist) handInfo.SaveRuntimeOffset(*targetObject, *wrist);
}

void Pose::RuntimeCapture_01_PrepareObjectForCapturing() {
    if (const auto body = targetObject->GetComponentInChildren<Rigidbody>()) {
        // With physics off and its motion frozen, the object can't be pushed away by the hand that
        // is being fitted to it.
        body->isKinematic = true;
        body->useGravity = false;
        body->FreezeAll();
    }
    // While it can't be grabbed, closing the fingers around it doesn't pick it up and move it.
    if (const auto grab = targetObject->GetComponent<GrabInteractable>()) grab->SetEnabled(false);
}

void Pose::RuntimeCapture_02_SaveLeftHandOffset() {
    SaveCurrentOffset(*leftHandInteractor, leftHandInfo, leftWristTransform->Value());
}

void Pose::RuntimeCapture_02_SaveRightHandOffset() {
    SaveCurrentOffset(*rightHandInteractor, rightHandInfo, rightWristTransform->Value());
}

void Pose::RuntimeCapture_03_SaveCurrentPoseToLeftHand() {
    // Saved first, so that the pose already holds the new fingers when it is applied.
    SaveCurrentPose(*leftHandInteractor, leftHandInfo);
    ApplyCurrentPoseToLeftHand();
}

void Pose::RuntimeCapture_03_SaveCurrentPoseToRightHand() {
    SaveCurrentPose(*rightHandInteractor, rightHandInfo);
    ApplyCurrentPoseToRightHand();
}

} // namespace Zelvo::ExternalPackages::HandsPoser
