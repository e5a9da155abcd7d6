/*
 * Holds a reference to a scene transform and moves position and rotation between that transform
 * and one the caller passes in. Each inline copy method only picks the direction: the static
 * helper it calls takes the source first and the target second. In the names, "Variable" stands
 * for the held transform, so CopyPositionToVariable moves the held one to where the argument is.
 * Replacing the held reference itself goes through SetValue, with its validation, lock and change
 * events.
 */
#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// A transform of the scene. The copies move transforms and leave the value alone, so they raise no event; an
/// operation that lacks a transform, held or given, does nothing.
class TransformVariable : public ScriptableVariableOf<Ref<Transform>> {
public:
    static void Describe(Type<TransformVariable>& type);

    void SetSceneObjectActivationAs(bool toState) const;

    void CopyPositionToVariable(Ref<Transform> transform) const { CopyPosition(transform, Value()); }
    void CopyPositionFromVariable(Ref<Transform> transform) const { CopyPosition(Value(), transform); }
    void CopyLocalPositionToVariable(Ref<Transform> transform) const { CopyLocalPosition(transform, Value()); }
    void CopyLocalPositionFromVariable(Ref<Transform> transform) const { CopyLocalPosition(Value(), transform); }
    void CopyRotationToVariable(Ref<Transform> transform) const { CopyRotation(transform, Value()); }
    void CopyRotationFromVariable(Ref<Transform> transform) const { CopyRotation(Value(), transform); }
    void CopyLocalRotationToVariable(Ref<Transform> transform) const { CopyLocalRotation(transform, Value()); }
    void CopyLocalRotationFromVariable(Ref<Transform> transform) const { CopyLocalRotation(Value(), transform); }

    // Unless the write is stopped, both variables then refer to the same transform, so a later
    // copy into either one moves it for both.
    void CopyVariableValueFrom(Ref<TransformVariable> variable) { SetValue(variable->Value()); }

    void LogValues() const;
    void LogLocalValues() const;

private:
    static void CopyPosition(Ref<Transform> from, Ref<Transform> to);
    static void CopyLocalPosition(Ref<Transform> from, Ref<Transform> to);
    static void CopyRotation(Ref<Transform> from, Ref<Transform> to);
    static void CopyLocalRotation(Ref<Transform> from, Ref<Transform> to);

    void LogPose(Vector3 position, Quaternion rotation, Vector3 scale) const;
};

} // namespace Zelvo::Utils::ScriptableVariables
