#pragma once

#include "xr/poses/Pose.h"

namespace Zelvo::ExternalPackages::HandsPoser {

/// Holds the pose of the object that it is on.
class PoseContainer : public Component {
public:
    static void Describe(Type<PoseContainer>& type);

    void ChangeInteractor(Ref<BaseInteractorVariable> newInteractor) { interactor = newInteractor; }
    // Both pose every active hand model beside the interactor, if there is one.
    void ForceChangePose(Ref<Pose> newPose);
    void ForceChangePoseLerping(Ref<Pose> newPose);

    Ref<Pose> pose;

private:
    std::vector<Ref<GameplayHand>> Hands() const;

    Ref<BaseInteractorVariable> interactor;
};

/// A zone that poses an empty hand while that is inside it.
class PoseArea : public Component, public ITriggerListener {
public:
    static void Describe(Type<PoseArea>& type);

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    SceneEvent<> _onHandEnter, _onHandExit;

private:
    Ref<Pose> _pose;
};

} // namespace Zelvo::ExternalPackages::HandsPoser
