#pragma once

#include "interaction/variables/InteractionVariables.h"
#include "state/spatial/TransformVariable.h"
#include "state/variables/ObjectVariables.h"

namespace Zelvo::ExternalPackages::HandsPoser {

class BaseHand;
class GameplayHand;
class PreviewHand;

/// The numbers are stored in scenes.
enum class HandType { None = 0, Left = 1, Right = 2 };

/// One hand's share of a Pose.
struct HandInfo {
    static void Describe(Type<HandInfo>& type);
    static HandInfo Empty() { return {}; }

    /// Takes the fingers, and the hand's local pose as the offset.
    void Save(const PreviewHand& hand);
    /// Takes the fingers only.
    void SaveRuntimePose(const BaseHand& hand);
    void SaveRuntimeOffset(const SceneObject& targetObject, const Transform& wrist);

    // The hand, in the frame of what it holds.
    Vector3 attachPosition;
    Quaternion attachRotation;
    // Local, in the order of BaseHand::Joints.
    std::vector<Quaternion> fingerRotations;
    std::vector<Vector3> fingerPositions;
};

/// Marks an object to which a hand model is fixed while it holds it, instead of the object being moved into the hand.
class FixedHandGripBehaviour : public Component {};

/// A grip: for each hand, where it sits on an object and what its fingers do.
class Pose : public Asset {
public:
    static void Describe(Type<Pose>& type);

    /// An empty record for any but Left and Right.
    HandInfo GetHandInfo(HandType handType) const;

    /// For the capture, since an asset file cannot name an object of a scene.
    void SetTargetObject(Ref<SceneObject> target) { targetObject = target; }
    void SetFixedPoseTransform(Ref<Transform> transform) { fixedPoseTransform = transform; }
    void ResetFixedPoseTransform() { fixedPoseTransform = nullptr; }

    void ApplyCurrentPoseToLeftHand() { currentLeftHandPose->SetValue(this); }
    void ApplyCurrentPoseToRightHand() { currentRightHandPose->SetValue(this); }
    void ResetLeftHand() { currentLeftHandPose->ResetValue(); }
    void ResetRightHand() { currentRightHandPose->ResetValue(); }

    // Both do nothing while the variable holds no interactor.
    static void SaveCurrentPose(const BaseInteractorVariable& handInteractor, HandInfo& handInfo);
    void SaveCurrentOffset(const BaseInteractorVariable& handInteractor, HandInfo& handInfo,
                           Ref<Transform> wrist) const;

    // Call these in order while tracked hands grip `targetObject`. What they capture lasts for this run only.
    void RuntimeCapture_01_PrepareObjectForCapturing();
    void RuntimeCapture_02_SaveLeftHandOffset();
    void RuntimeCapture_02_SaveRightHandOffset();
    void RuntimeCapture_03_SaveCurrentPoseToLeftHand();
    void RuntimeCapture_03_SaveCurrentPoseToRightHand();

    /// The last object with a fixed grip that took this pose, until it is released.
    Ref<Transform> fixedPoseTransform;
    Ref<BaseInteractorVariable> leftHandInteractor, rightHandInteractor;
    Ref<AssetObjectVariable> currentLeftHandPose, currentRightHandPose;
    Ref<TransformVariable> leftWristTransform, rightWristTransform;
    float fingersRotationDuration = 0.5f, handTranslationDuration = 0.5f; ///< Scaled seconds.
    HandInfo leftHandInfo, rightHandInfo;
    Ref<SceneObject> targetObject;
};

} // namespace Zelvo::ExternalPackages::HandsPoser
