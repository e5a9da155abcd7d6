#pragma once

#include "engine/scene/events/Subscriptions.h"
#include "engine/xr/hands/HandShape.h"
#include "engine/xr/hands/HandTracking.h"

namespace Zelvo::XRHands {

/// Detects one gesture of one tracked hand. It is performed once it has been held for longer than the minimum time, and
/// ended when it is lost, whether or not it was performed. Times are in scaled seconds.
class StaticHandGestureCustom : public Component {
public:
    static void Describe(Type<StaticHandGestureCustom>& type);

    // A change of the first three takes effect with the next enabling.
    Ref<HandTrackingEvents> handTrackingEvents;
    Ref<Asset> handShapeOrPose;
    Ref<Transform> targetTransform; ///< For the relative orientation of a hand pose.
    SceneEvent<> gesturePerformed, gestureEnded;
    float minimumHoldTime = 0.2f;
    float gestureDetectionInterval = 0.1f;

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void OnJointsUpdated(const HandJoints& joints);
    bool IsDetected(const HandJoints& joints) const;

    Ref<HandShape> m_HandShape;
    Ref<HandPose> m_HandPose;
    bool m_WasDetected = false, m_PerformedTriggered = false;
    float m_TimeOfLastConditionCheck = 0, m_HoldStartTime = 0;
    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRHands
