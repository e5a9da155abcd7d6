#pragma once

#include "xr/poses/PreviewHand.h"

namespace Zelvo::ExternalPackages::HandsPoser {

/// Tells an authoring tool how to treat the object that it is on.
class ObjectFlags : public Component {
public:
    /// Left out of the view of the hierarchy, and never saved with the scene.
    static constexpr int HiddenAndUnsaved = 53;

    int value = 0;
};

/// Makes the pair of hands with which poses are authored, each time that it is enabled.
class HandManager : public Component {
public:
    static void Describe(Type<HandManager>& type);

    Ref<PreviewHand> LeftHand() const { return _leftHand; }
    Ref<PreviewHand> RightHand() const { return _rightHand; }
    void SetLeftHand(Ref<PreviewHand> hand) { _leftHand = hand; }
    void SetRightHand(Ref<PreviewHand> hand) { _rightHand = hand; }
    bool HandsExist() const { return _leftHand && _rightHand; }

    /// An earlier pair stays.
    void CreateHandPreviews();
    /// Clearing up is for the authoring tool; at run time the hands stay.
    void DestroyHandPreviews() {}
    Ref<PreviewHand> CreateHand(Ref<SceneObject> handTemplate);

    /// Puts both hands on the object, in the pose.
    void UpdateHands(Ref<Pose> pose, Ref<Transform> parentTransform);
    void SavePose(Ref<Pose> pose);

private:
    void OnEnable() override { CreateHandPreviews(); }

    bool hideHands = true;
    Ref<SceneObject> leftHandTemplate, rightHandTemplate;

    Ref<PreviewHand> _leftHand, _rightHand;
};

/// Follows which interactable is selected in the authoring tool.
class SelectionHandler : public Component {
public:
    static void Describe(Type<SelectionHandler>& type);

    Ref<BaseInteractable> CurretInteractable() const { return _current; }
    void SetCurretInteractable(Ref<BaseInteractable> interactable) { _current = interactable; }

    /// That of the object's PoseContainer; none without either.
    static Ref<Pose> TryGetPose(Ref<SceneObject> targetObject);
    /// Anything differs from none, and losing the selection is no difference.
    static bool IsDifferentInteractable(Ref<BaseInteractable> currentInteractable,
                                        Ref<BaseInteractable> newInteractable);
    bool CheckForNewInteractable();

    // At run time there is no selection, and no scene to save.
    Ref<BaseInteractable> GetInteractable() const { return {}; }
    Ref<SceneObject> SetObjectPose(Ref<Pose> /*pose*/) { return {}; }
    void MarkActiveSceneAsDirty() {}

private:
    Ref<BaseInteractable> _current;
};

} // namespace Zelvo::ExternalPackages::HandsPoser
