/*
 * Carries a position between a transform and the variable, as Position or LocalPosition. The names
 * are seen from the variable: the Set operations read the transform and write through SetValue, so
 * a lock or an unchanged position raises no event, while the Get operations write the transform
 * and leave the variable as it is.
 */
#include "state/spatial/Vector3Variable.h"

namespace Zelvo::Utils::ScriptableVariables {

void Vector3Variable::Describe(Type<Vector3Variable>& type) {
    type.Base<ScriptableVariableOf<Vector3>>()
        .Operation("Set", &Vector3Variable::Set)
        .Operation("SetPosition", &Vector3Variable::SetPosition)
        .Operation("SetLocalPosition", &Vector3Variable::SetLocalPosition)
        .Operation("GetPosition", &Vector3Variable::GetPosition)
        .Operation("GetLocalPosition", &Vector3Variable::GetLocalPosition);
}

// Takes a snapshot: moving the transform afterwards does not reach the variable until this is
// called again.
void Vector3Variable::SetPosition(Ref<Transform> transform) {
    if (transform) SetValue(transform->Position());
}

void Vector3Variable::SetLocalPosition(Ref<Transform> transform) {
    if (transform) SetValue(transform->LocalPosition());
}

void Vector3Variable::GetPosition(Ref<Transform> transform) const {
    if (transform) transform->SetPosition(Value());
}

void Vector3Variable::GetLocalPosition(Ref<Transform> transform) const {
    if (transform) transform->SetLocalPosition(Value());
}

} // namespace Zelvo::Utils::ScriptableVariables
