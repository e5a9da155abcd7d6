#include "training/transforms/PositionCopyFromTransformVariable.h"

namespace Zelvo::Utils {

void PositionCopyFromTransformVariable::Describe(Type<PositionCopyFromTransformVariable>& type) {
    using Self = PositionCopyFromTransformVariable;
    type.Field("originVariable", &Self::originVariable)
        .Field("originRotationVariable", &Self::originRotationVariable)
        .Field("target", &Self::target)
        .Field("offset", &Self::offset)
        .Field("isOffsetGlobal", &Self::isOffsetGlobal)
        .Field("referencePosition", &Self::referencePosition)
        .Field("copyAxis", &Self::copyAxis)
        .Field("copyRotationAxis", &Self::copyRotationAxis)
        .Field("minValues", &Self::minValues)
        .Field("maxValues", &Self::maxValues)
        .Field("smoothChange", &Self::smoothChange)
        .Field("lerpSpeed", &Self::lerpSpeed)
        .Operation("SetNewPosition", &Self::SetNewPosition)
        .Operation("SetNewRotation", &Self::SetNewRotation)
        .Operation("SetReferencePosition", &Self::SetReferencePosition)
        .Operation("SetPositionReferenceFromOriginTransform", &Self::SetPositionReferenceFromOriginTransform);
}

void PositionCopyFromTransformVariable::SetNewPosition() {
    if (!HasOrigin()) return;
    const Transform& origin = *originVariable->Value();
    const Vector3 copied = (origin.Position() - referencePosition) * copyAxis;
    wantedPosition = target->Position();
    for (int axis = 0; axis < 3; ++axis) {
        if (copyAxis[axis] != 0) wantedPosition[axis] = Clamp(copied[axis], minValues[axis], maxValues[axis]);
    }
    wantedPosition += WorldOffset(origin);
    if (!smoothChange) target->SetPosition(wantedPosition);
}

void PositionCopyFromTransformVariable::SetNewRotation() {
    if (!HasOrigin()) return;
    if (!originRotationVariable) originRotationVariable = originVariable;
    wantedRotation = originRotationVariable->Value()->Forward() * copyRotationAxis;
    SetNewPosition();
    if (!smoothChange) target->SetForward(wantedRotation);
}

Vector3 PositionCopyFromTransformVariable::WorldOffset(const Transform& origin) const {
    if (isOffsetGlobal) return offset;
    return Flat(origin.Right()) * offset.x + WorldUp * offset.y + Flat(origin.Forward()) * offset.z;
}

void PositionCopyFromTransformVariable::OnFrame() {
    if (!smoothChange) return;
    const float share = DeltaTime() * lerpSpeed;
    if (wantedRotation != Vector3(0))
        target->SetRotation(Slerp(target->Rotation(), LookRotation(wantedRotation), share));
    if (wantedPosition != Vector3(0)) target->SetPosition(Lerp(target->Position(), wantedPosition, share));
}

} // namespace Zelvo::Utils
