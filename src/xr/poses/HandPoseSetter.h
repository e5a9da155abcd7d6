#pragma once

#include "engine/scene/events/Subscriptions.h"
#include "xr/poses/GameplayHand.h"

namespace Zelvo::ExternalPackages::HandsPoser {

/// Keeps the model of one hand in the pose that the hand's variable holds, and gives it back to tracking when that is
/// none.
class HandPoseSetter : public Component {
public:
    static void Describe(Type<HandPoseSetter>& type);

    /// Whether a pose is set.
    SceneEvent<bool> OnControllerPoseChanged, OnHandPoseChanged;
    /// Also when the model is inactive, and so was left as it is.
    SceneEvent<> OnPoseApplied;

private:
    void OnCreate() override { currentHandPose->ResetValue(); }
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    void HandleInteractorChanged();
    void HandlePoseChanged();
    void ChangePose();
    /// False when there is no model to restore.
    bool RestoreHandTracking();

    bool IsController() const;
    Ref<GameplayHand> HandBesideInteractor() const;

    Ref<AssetObjectVariable> currentHandPose;
    Ref<BaseInteractorVariable> interactor;
    Ref<BaseInteractor> controller1Interactor, controller2Interactor;
    Ref<BaseInteractorVariable> currentInteractor; ///< Changes when the hand picks up a controller or puts it down.
    Ref<Pose> defaultControllerPose;

    Ref<Pose> lastPose;
    Ref<GameplayHand> fixedPoseGameplayHand; ///< While it is fixed to an object, it is not beside the interactor.
    Subscriptions _subscriptions;
};

} // namespace Zelvo::ExternalPackages::HandsPoser
