/*
 * Puts a left and a right hand model into the scene, moves both into a Pose and reads their
 * fingers and offsets back into it, and keeps track of the interactable last selected. The hands
 * have to exist before UpdateHands or SavePose, which use both without asking; enabling the
 * manager makes them. The selection shares no state with the hands.
 */
#include "xr/poses/PoseAuthoring.h"

#include "xr/poses/PoseContainer.h"

namespace Zelvo::ExternalPackages::HandsPoser {

void HandManager::Describe(Type<HandManager>& type) {
    type.Field("hideHands", &HandManager::hideHands)
        .Field("leftHandTemplate", &HandManager::leftHandTemplate)
        .Field("rightHandTemplate", &HandManager::rightHandTemplate)
        .Property("LeftHand", &HandManager::LeftHand, &HandManager::SetLeftHand)
        .Property("RightHand", &HandManager::RightHand, &HandManager::SetRightHand)
        .Property("HandsExist", &HandManager::HandsExist)
        .Operation("CreateHandPreviews", &HandManager::CreateHandPreviews)
        .Operation("DestroyHandPreviews", &HandManager::DestroyHandPreviews)
        .Operation("UpdateHands", &HandManager::UpdateHands)
        .Operation("SavePose", &HandManager::SavePose);
}

void HandManager::CreateHandPreviews() {
    _leftHand = CreateHand(leftHandTemplate);
    _rightHand = CreateHand(rightHandTemplate);
}

Ref<PreviewHand> HandManager::CreateHand(Ref<SceneObject> handTemplate) {
    const Ref<SceneObject> hand = Instantiate(handTemplate, GetTransform());
    // The flags go on the copy, so the template itself is left unmarked.
    if (hideHands) hand->AddComponent<ObjectFlags>()->value = ObjectFlags::HiddenAndUnsaved;
    return hand->GetComponent<PreviewHand>();
}

void HandManager::UpdateHands(Ref<Pose> pose, Ref<Transform> parentTransform) {
    for (const Ref<PreviewHand>& hand : {_leftHand, _rightHand}) {
        // The parent comes first: a PreviewHand takes an offset as its local pose, which would
        // otherwise be counted from the old parent.
        hand->GetTransform().SetParent(parentTransform);
        hand->ApplyPose(pose);
    }
}

// Save reads local poses, so both hands should still hang below the object that the pose is for.
void HandManager::SavePose(Ref<Pose> pose) {
    pose->leftHandInfo.Save(*_leftHand);
    pose->rightHandInfo.Save(*_rightHand);
}

void SelectionHandler::Describe(Type<SelectionHandler>& type) {
    type.Property("CurretInteractable", &SelectionHandler::CurretInteractable, &SelectionHandler::SetCurretInteractable)
        .Operation("CheckForNewInteractable", &SelectionHandler::CheckForNewInteractable)
        .Operation("SetObjectPose", &SelectionHandler::SetObjectPose)
        .Operation("MarkActiveSceneAsDirty", &SelectionHandler::MarkActiveSceneAsDirty);
}

Ref<Pose> SelectionHandler::TryGetPose(Ref<SceneObject> targetObject) {
    const Ref<PoseContainer> container = targetObject ? targetObject->GetComponent<PoseContainer>() : nullptr;
    return container ? container->pose : nullptr;
}

bool SelectionHandler::IsDifferentInteractable(Ref<BaseInteractable> currentInteractable,
                                               Ref<BaseInteractable> newInteractable) {
    // From A, only a B counts: A again or none gives false. From none, even none gives true.
    return !currentInteractable || (newInteractable && newInteractable != currentInteractable);
}

bool SelectionHandler::CheckForNewInteractable() {
    const Ref<BaseInteractable> selected = GetInteractable();
    if (!IsDifferentInteractable(_current, selected)) return false;
    // A lost selection leaves _current as it was, so A, none, A reports A once.
    _current = selected;
    return true;
}

} // namespace Zelvo::ExternalPackages::HandsPoser
