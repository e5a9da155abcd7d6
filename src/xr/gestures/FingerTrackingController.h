#pragma once

#include "engine/xr/hands/HandSkeletonDriver.h"

namespace Zelvo::XRHands {

/// Keeps tracking away from the fingers of a hand model while a pose bends them.
class FingerTrackingController : public Component {
public:
    static void Describe(Type<FingerTrackingController>& type);

    /// For HandPoseSetter::OnHandPoseChanged. Does nothing while the object is inactive.
    void ChangeFingerTracking(bool isPoseAssigned);
    void StopFingerTracking();
    void StartFingerTracking();

private:
    Ref<HandSkeletonDriver> handSkeletonDriver;
};

} // namespace Zelvo::XRHands
