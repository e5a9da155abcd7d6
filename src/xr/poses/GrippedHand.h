#pragma once

#include "engine/scene/events/Subscriptions.h"
#include "xr/poses/BaseHand.h"

namespace Zelvo::ExternalPackages::HandsPoser {

/// A second hand model, which shows only while its interactor holds an object with a fixed grip, and then on that
/// object.
class GrippedHand : public BaseHand {
public:
    static void Describe(Type<GrippedHand>& type);

    // Both ignore an object that has no PoseContainer.
    void TryApplyObjectPose(Ref<BaseInteractable> interactable);
    void TryApplyDefaultPose(Ref<BaseInteractable> interactable);

protected:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void ApplyOffset(Ref<Pose>, Vector3, Quaternion) override {}

private:
    void HandleSelectEntered(const SelectEnterArgs& args) { TryApplyObjectPose(args.interactable); }
    void HandleSelectExited(const SelectExitArgs& args) { TryApplyDefaultPose(args.interactable); }
    void SetVisible(bool isVisible) const;

    Ref<BaseInteractor> targetInteractor;

    Subscriptions _subscriptions;
};

} // namespace Zelvo::ExternalPackages::HandsPoser
