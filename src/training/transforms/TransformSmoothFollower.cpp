/*
 * Splits following into choosing a target pose and gliding towards it. OnStart places the panel at
 * once; after that CheckTurn alone picks new targets, while OnFrame glides to the latest one.
 * Distance from the head is not checked, so a user who walks without turning leaves the target
 * where it is.
 */
#include "training/transforms/TransformSmoothFollower.h"

namespace Zelvo::Utils {

void TransformSmoothFollower::Describe(Type<TransformSmoothFollower>& type) {
    using Self = TransformSmoothFollower;
    type.Field("userHeadTransform", &Self::userHeadTransform)
        .Field("followDistance", &Self::followDistance)
        .Field("angleThreshold", &Self::angleThreshold)
        .Field("followDelay", &Self::followDelay)
        .Field("smoothSpeed", &Self::smoothSpeed);
}

void TransformSmoothFollower::OnStart() {
    const Ref<Transform> head = Head();
    if (!head) return;
    AimInFrontOf(*head);
    GetTransform().SetPositionAndRotation(targetPosition, targetRotation);
}

void TransformSmoothFollower::OnFrame() {
    if (const Ref<Transform> head = Head()) CheckTurn(*head);
    Transform& panel = GetTransform();
    // Each frame covers a share of what remains: at 0.1, a gap of 1 shrinks to 0.9 and then to
    // 0.81.
    panel.SetPositionAndRotation(Lerp(panel.Position(), targetPosition, smoothSpeed),
                                 Slerp(panel.Rotation(), targetRotation, smoothSpeed));
}

Ref<Transform> TransformSmoothFollower::Head() const {
    if (userHeadTransform && userHeadTransform->Value()) return userHeadTransform->Value();
    DebugManager::LogWarning("[UIFollower] User head transform is not set.");
    return {};
}

void TransformSmoothFollower::AimInFrontOf(const Transform& head) {
    targetPosition = head.Position() + head.Forward() * followDistance;
    // The panel's forward axis points away from the head, along the user's view.
    targetRotation = LookRotation(targetPosition - head.Position());
}

void TransformSmoothFollower::CheckTurn(const Transform& head) {
    // The angle counts from the head's rotation at the last placing, not from the previous frame.
    // Coming back within the threshold cancels the wait, so the delay must pass unbroken.
    if (Angle(initialHeadRotation, head.Rotation()) <= angleThreshold) {
        rotationHoldTime = 0;
        return;
    }
    rotationHoldTime += DeltaTime();
    if (rotationHoldTime < followDelay) return;
    AimInFrontOf(head);
    // The hold time needs no reset here: the next check measures from this rotation and clears it,
    // unless the head is past the threshold again by then.
    initialHeadRotation = head.Rotation();
}

} // namespace Zelvo::Utils
