/*
 * Returns an object to its first pose and parent, or spins it frame by frame. The pose is recorded
 * once in OnCreate, so a return always leads there and not to a later resting place. Rotator keeps
 * its speed when it is stopped, and StartRotation without an argument goes on with it.
 */
#include "training/motion/Movers.h"

namespace Zelvo::Utils::Movement {

void BackToOriginalPosition::Describe(Type<BackToOriginalPosition>& type) {
    type.Operation("ReturnToOriginalPosition", &BackToOriginalPosition::ReturnToOriginalPosition);
}

void BackToOriginalPosition::OnCreate() {
    _initialPosition = GetTransform().Position();
    _initialRotation = GetTransform().Rotation();
    _myParent = GetTransform().Parent();
}

void BackToOriginalPosition::ReturnToOriginalPosition() {
    GetTransform().SetPositionAndRotation(_initialPosition, _initialRotation);
    GetTransform().SetParent(_myParent);
}

void Rotator::Describe(Type<Rotator>& type) {
    // Described as a field, so an object can be set to spin from its first frame without any call.
    type.Field("_isActive", &Rotator::_isActive)
        .Field("_eulerSpeed", &Rotator::_eulerSpeed)
        .Operation("StartRotation", Overload<Vector3>(&Rotator::StartRotation))
        .Operation("StartRotation", Overload<>(&Rotator::StartRotation))
        .Operation("StopRotation", &Rotator::StopRotation);
}

void Rotator::StartRotation(Vector3 eulerRotation) {
    _eulerSpeed = eulerRotation;
    StartRotation();
}

void Rotator::OnFrame() {
    // Scaling by the frame time makes the spin independent of the frame rate: 90 degrees a second
    // adds 45 over half a second, in however many frames.
    if (_isActive) GetTransform().SetLocalEulerAngles(GetTransform().LocalEulerAngles() + _eulerSpeed * DeltaTime());
}

} // namespace Zelvo::Utils::Movement
