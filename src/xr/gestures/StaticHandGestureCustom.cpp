/*
 * Turns a stream of joint updates into a performed and an ended event. Each update that is due is
 * tested against the hand shape or pose. A gesture that appears starts the hold time, one that
 * disappears raises the ended event, and a hold that outlasts the minimum raises the performed
 * event once.
 */
#include "xr/gestures/StaticHandGestureCustom.h"

namespace Zelvo::XRHands {

void StaticHandGestureCustom::Describe(Type<StaticHandGestureCustom>& type) {
    using Self = StaticHandGestureCustom;
    type.Field("m_HandTrackingEvents", &Self::handTrackingEvents)
        .Field("m_HandShapeOrPose", &Self::handShapeOrPose)
        .Field("m_TargetTransform", &Self::targetTransform)
        .Field("m_GesturePerformed", &Self::gesturePerformed)
        .Field("m_GestureEnded", &Self::gestureEnded)
        .Field("m_MinimumHoldTime", &Self::minimumHoldTime)
        .Field("m_GestureDetectionInterval", &Self::gestureDetectionInterval)
        .Operation("handTrackingEvents",
                   [](Self& self, Ref<HandTrackingEvents> value) { self.handTrackingEvents = value; })
        .Operation("handShapeOrPose", [](Self& self, Ref<Asset> value) { self.handShapeOrPose = value; })
        .Operation("targetTransform", [](Self& self, Ref<Transform> value) { self.targetTransform = value; })
        .Operation("minimumHoldTime", [](Self& self, float value) { self.minimumHoldTime = value; })
        .Operation("gestureDetectionInterval", [](Self& self, float value) { self.gestureDetectionInterval = value; });
}

void StaticHandGestureCustom::OnEnable() {
    _subscriptions.Add(handTrackingEvents, &HandTrackingEvents::JointsUpdated, this,
                       &StaticHandGestureCustom::OnJointsUpdated);
    // One asset field serves both kinds, so it is tried as each. IsDetected tests both references
    // before use and passes over an empty one.
    m_HandShape = handShapeOrPose.As<HandShape>();
    m_HandPose = handShapeOrPose.As<HandPose>();
    if (m_HandPose && m_HandPose->relativeOrientation)
        m_HandPose->relativeOrientation->targetTransform = targetTransform;
}

void StaticHandGestureCustom::OnJointsUpdated(const HandJoints& joints) {
    const auto now = static_cast<float>(App().GetClock().TimeSinceSceneLoad());
    // Limits how often the conditions are tested. With an interval of 0.1 and the last check at
    // 2.0, an update at 2.05 is dropped and one at 2.12 is tested.
    if (!IsActiveAndEnabled() || now < m_TimeOfLastConditionCheck + gestureDetectionInterval) return;

    const bool isDetected = IsDetected(joints);
    if (isDetected && !m_WasDetected) {
        m_HoldStartTime = now;
    } else if (!isDetected && m_WasDetected) {
        // Rearms the performed event, so that the next hold can raise it again.
        m_PerformedTriggered = false;
        gestureEnded.Invoke();
    }
    m_WasDetected = isDetected;

    // With a minimum of 0.2 and a gesture first seen at 5.0, an update at 5.1 raises nothing and
    // one at 5.25 performs it. The flag then keeps later updates of the same hold silent.
    if (isDetected && !m_PerformedTriggered && now - m_HoldStartTime > minimumHoldTime) {
        gesturePerformed.Invoke();
        m_PerformedTriggered = true;
        Log::Info("[VR] Gesture performed: " + Name());
    }
    m_TimeOfLastConditionCheck = now;
}

bool StaticHandGestureCustom::IsDetected(const HandJoints& joints) const {
    return (handTrackingEvents->IsHandTracked() && m_HandShape && m_HandShape->CheckConditions(joints)) ||
           (m_HandPose && m_HandPose->CheckConditions(joints));
}

} // namespace Zelvo::XRHands
