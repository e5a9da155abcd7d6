/*
 * Turns an object about a fixed axis to face a point, and can hold it at either end of a range.
 * BeginAiming has to run first, as it records the axis and the limits that the other steps read.
 * On each frame with something to aim at, the two components call TurnTowards and then, with
 * limits in use, KeepWithinLimits, which judges the fresh aim and overrides it at a limit.
 */
#include "interaction/mechanisms/OneAxisAim.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

void OneAxisAim::BeginAiming() {
    if (!movingObject) return;
    startingMovingObjectRightDir = movingObject->Right();
    if (minLimitT && maxLimitT) _limits = {minLimitT->Rotation(), maxLimitT->Rotation()};
}

void OneAxisAim::TurnTowards(Vector3 point) const {
    const Vector3 direction = ProjectOnPlane(point - movingObject->Position(), startingMovingObjectRightDir);
    // Built from the recorded axis, this up makes LookRotation keep the object's right along that
    // axis.
    const Vector3 up = Normalized(glm::cross(direction, startingMovingObjectRightDir));
    if (up != Vector3()) movingObject->SetRotation(LookRotation(direction, up));
}

void OneAxisAim::KeepWithinLimits() {
    using enum LimitState;
    if (!_limits) return;
    const Vector3 forward = movingObject->Forward();
    const float toMax = SignedAngle(forward, _limits->max * WorldForward, startingMovingObjectRightDir);
    const float fromMin = SignedAngle(_limits->min * WorldForward, forward, startingMovingObjectRightDir);
    // With the min at 0 and the max at 90 degrees, an aim of 100 gives toMax -10 and fromMin 100,
    // so AtMax. An aim of 200 gives -110 and -160, which is nearer the max, but a held AtMin
    // stays.
    if (toMax > 0 && fromMin > 0) {
        _state = Regular;
    } else if (toMax < 0 && _state != AtMin && std::abs(toMax) < std::abs(fromMin)) {
        _state = AtMax;
    } else if (fromMin < 0 && _state != AtMax && std::abs(toMax) > std::abs(fromMin)) {
        _state = AtMin;
    }
    if (_state == AtMin) movingObject->SetRotation(_limits->min);
    if (_state == AtMax) movingObject->SetRotation(_limits->max);
}

void ControllerRotationTransmitter::Describe(Type<ControllerRotationTransmitter>& type) {
    DescribeAim(type.Base<HandDrivenMechanism>());
    type.Field("limitEvents", &ControllerRotationTransmitter::limitEvents)
        .Operation("CheckLimits", &ControllerRotationTransmitter::CheckLimits);
}

void ControllerRotationTransmitter::CheckLimits() {
    // Copied first, since KeepWithinLimits overwrites _state.
    const LimitState before = _state;
    KeepWithinLimits();
    limitEvents.RaiseChange(before, _state);
}

void ControllerRotationTransmitter::OnStart() {
    if (!movingObject) movingObject = GetTransform();
    BeginAiming();
}

void ControllerRotationTransmitter::OnFrame() {
    if (!mainInteractorTransform) return;
    TurnTowards(mainInteractorTransform->Position());
    if (useLimits) CheckLimits();
}

void RotateToTargetInOneAxis::Describe(Type<RotateToTargetInOneAxis>& type) {
    DescribeAim(type);
    type.Field("targetDestination", &RotateToTargetInOneAxis::targetDestination)
        .Operation("CheckLimits", &RotateToTargetInOneAxis::CheckLimits);
}

void RotateToTargetInOneAxis::OnFrame() {
    if (!movingObject || !targetDestination) return;
    TurnTowards(targetDestination->Position());
    if (useLimits) CheckLimits();
}

} // namespace Zelvo::XRInteractionKit::Interaction::Input
