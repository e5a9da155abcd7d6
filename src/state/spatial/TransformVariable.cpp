/*
 * Acts on the transform that the variable holds: switches its object on or off and logs its pose.
 * The copy helpers work on a source and a target, and pass on one property at a time, in world or
 * in local terms. A missing transform makes any of these calls do nothing, without a message.
 */
#include "state/spatial/TransformVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

void TransformVariable::Describe(Type<TransformVariable>& type) {
    using Self = TransformVariable;
    type.Base<ScriptableVariableOf<Ref<Transform>>>()
        .Operation("SetSceneObjectActivationAs", &Self::SetSceneObjectActivationAs)
        .Operation("CopyPositionToVariable", &Self::CopyPositionToVariable)
        .Operation("CopyPositionFromVariable", &Self::CopyPositionFromVariable)
        .Operation("CopyLocalPositionToVariable", &Self::CopyLocalPositionToVariable)
        .Operation("CopyLocalPositionFromVariable", &Self::CopyLocalPositionFromVariable)
        .Operation("CopyRotationToVariable", &Self::CopyRotationToVariable)
        .Operation("CopyRotationFromVariable", &Self::CopyRotationFromVariable)
        .Operation("CopyLocalRotationToVariable", &Self::CopyLocalRotationToVariable)
        .Operation("CopyLocalRotationFromVariable", &Self::CopyLocalRotationFromVariable)
        .Operation("CopyVariableValueFrom", &Self::CopyVariableValueFrom)
        .Operation("LogValues", &Self::LogValues)
        .Operation("LogLocalValues", &Self::LogLocalValues);
}

void TransformVariable::SetSceneObjectActivationAs(bool toState) const {
    if (Value()) Value()->Owner().SetActive(toState);
}

void TransformVariable::LogValues() const {
    if (Value()) LogPose(Value()->Position(), Value()->Rotation(), Value()->WorldScale());
}

void TransformVariable::LogLocalValues() const {
    // These numbers are relative to the parent: a child at world x 5, under an unrotated and
    // unscaled parent at x 3, logs x 2 here and x 5 in LogValues.
    if (Value()) LogPose(Value()->LocalPosition(), Value()->LocalRotation(), Value()->LocalScale());
}

void TransformVariable::CopyPosition(Ref<Transform> from, Ref<Transform> to) {
    // The target ends at the same point of the scene whatever its parent is.
    if (from && to) to->SetPosition(from->Position());
}

void TransformVariable::CopyLocalPosition(Ref<Transform> from, Ref<Transform> to) {
    // Copies the offset from the parent, not the place. A local x of 2 means world x 2 under a
    // plain parent at x 0, but 12 under one at x 10.
    if (from && to) to->SetLocalPosition(from->LocalPosition());
}

void TransformVariable::CopyRotation(Ref<Transform> from, Ref<Transform> to) {
    if (from && to) to->SetRotation(from->Rotation());
}

void TransformVariable::CopyLocalRotation(Ref<Transform> from, Ref<Transform> to) {
    if (from && to) to->SetLocalRotation(from->LocalRotation());
}

// The rotation is logged twice, as a quaternion and as Euler angles.
void TransformVariable::LogPose(Vector3 position, Quaternion rotation, Vector3 scale) const {
    DebugManager::Log(Name() + " Position: " + ToText(position));
    DebugManager::Log(Name() + " Rotation: " + ToText(rotation));
    DebugManager::Log(Name() + " RotationEuler: " + ToText(ToEuler(rotation)));
    DebugManager::Log(Name() + " Scale: " + ToText(scale));
}

} // namespace Zelvo::Utils::ScriptableVariables
