#include "training/transforms/PositionAndOrientationSetter.h"

namespace Zelvo::Utils {

namespace {

void TurnToYaw(Transform& parent, const Transform& object, float yaw) {
    parent.RotateAround(object.Position(), WorldUp, yaw - object.EulerAngles().y);
}

} // namespace

void PositionAndOrientationSetter::SetPosition(Ref<Transform> objectToPositionParent, Ref<Transform> objectToPosition,
                                               Ref<Transform> targetPoint, bool attachToFloor) {
    Vector3 position = objectToPositionParent->Position() - objectToPosition->Position() + targetPoint->Position();
    if (attachToFloor) position.y = targetPoint->Position().y;
    objectToPositionParent->SetPosition(position);
}

void PositionAndOrientationSetter::SetOrientation(Ref<Transform> objectToOrientateParent,
                                                  Ref<Transform> objectToOrientate, Ref<Transform> targetPoint) {
    TurnToYaw(*objectToOrientateParent, *objectToOrientate, targetPoint->EulerAngles().y);
}

void PositionAndOrientationSetter::SetOrientationTowards(Ref<Transform> objectToOrientateParent,
                                                         Ref<Transform> objectToOrientate, Vector3 targetPoint) {
    const Vector3 direction = (targetPoint - objectToOrientate->Position()) * Vector3(1, 0, 1);
    if (SquaredLength(direction) <= SmallestPositiveFloat) return;
    TurnToYaw(*objectToOrientateParent, *objectToOrientate, std::atan2(direction.x, direction.z) * RadiansToDegrees);
}

void PositionAndOrientationSetter::SetPositionAndOrientation(Ref<Transform> objectToSetParent,
                                                             Ref<Transform> objectToSet, Ref<Transform> targetPoint,
                                                             bool attachToFloor) {
    SetPosition(objectToSetParent, objectToSet, targetPoint, attachToFloor);
    SetOrientation(objectToSetParent, objectToSet, targetPoint);
}

} // namespace Zelvo::Utils
