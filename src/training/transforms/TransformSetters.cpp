/*
 * Drives one transform from others in three independent ways. Parenting changes only on request,
 * the pose copy runs in OnFrame, and the neck runs in OnAfterFrame. Both frame methods compute the
 * result afresh from their sources, so no error builds up from frame to frame.
 */
#include "training/transforms/TransformSetters.h"

namespace Zelvo::Utils {

void TransformParenter::Describe(Type<TransformParenter>& type) {
    type.Field("target", &TransformParenter::target)
        .Operation("Parent", &TransformParenter::Parent)
        .Operation("ParentNotKeepingWorldPosition", &TransformParenter::ParentNotKeepingWorldPosition)
        .Operation("Unparent", &TransformParenter::Unparent);
}

void TransformSetterFromOtherObject::Describe(Type<TransformSetterFromOtherObject>& type) {
    using Self = TransformSetterFromOtherObject;
    type.Field("positionOrigin", &Self::positionOrigin)
        .Field("rotationOrigin", &Self::rotationOrigin)
        .Field("targetTransform", &Self::targetTransform)
        .Field("offsetPosition", &Self::offsetPosition);
}

void TransformSetterFromOtherObject::OnFrame() {
    if (!targetTransform) return;
    // The offset is added in world axes, so it does not turn with either origin.
    if (positionOrigin) targetTransform->SetPosition(positionOrigin->Position() + offsetPosition);
    if (rotationOrigin) targetTransform->SetRotation(rotationOrigin->Rotation());
}

void SimpleNeck::Describe(Type<SimpleNeck>& type) {
    type.Field("vrCamera", &SimpleNeck::vrCamera)
        .Field("headReference", &SimpleNeck::headReference)
        .Field("maxDisplacement", &SimpleNeck::maxDisplacement)
        .Field("initialOffset", &SimpleNeck::initialOffset);
}

void SimpleNeck::OnAfterFrame() {
    constexpr float FullPitch = 80;
    if (!vrCamera || !headReference) return;
    // DeltaAngle wraps the pitch: 350 degrees count as -10 and clamp to 0, so looking up moves
    // nothing. 40 degrees give 0.5, and 80 or more give 1.
    const float lookingDown = Clamp01(DeltaAngle(0, vrCamera->LocalEulerAngles().x) / FullPitch);
    Vector3 forward = Flat(vrCamera->Forward());
    // SetLocalPosition works in the parent's space, so the world direction has to be brought there
    // first. Without a parent the two spaces are the same.
    if (const Ref<Transform> parent = headReference->Parent()) forward = parent->InverseTransformDirection(forward);
    headReference->SetLocalPosition(initialOffset - forward * lookingDown * maxDisplacement);
}

} // namespace Zelvo::Utils
