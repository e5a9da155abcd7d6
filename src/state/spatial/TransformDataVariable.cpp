/*
 * Moves a position, rotation and scale between a transform and a shared record, in a local and a
 * global form. Reading from a transform creates the record if there is none and then notifies;
 * resetting and writing to a transform do nothing without one.
 */
#include "state/spatial/TransformDataVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

void TransformData::Describe(Type<TransformData>& type) {
    type.Field("position", &TransformData::position)
        .Field("rotation", &TransformData::rotation)
        .Field("scale", &TransformData::scale);
}

void TransformDataVariable::Describe(Type<TransformDataVariable>& type) {
    using Self = TransformDataVariable;
    type.Base<ScriptableVariableOf<Held>>()
        .Operation("ResetValue", &Self::ResetValue)
        .Operation("SetToTransformAsGlobal", &Self::SetToTransformAsGlobal)
        .Operation("SetToTransformAsLocal", &Self::SetToTransformAsLocal)
        .Operation("GetFromTransform", &Self::GetFromTransform)
        .Operation("GetFromTransformAsLocal", &Self::GetFromTransformAsLocal)
        .Operation("GetFromTransformAsGlobal", &Self::GetFromTransformAsGlobal);
}

void TransformDataVariable::ResetValue() {
    // Position and scale are left out and so take their defaults, 0, 0, 0 and 1, 1, 1. Rotation
    // must be given, because its default is all zero. The assignment goes through the pointer, so
    // every holder of the record sees it.
    if (Value()) *Value() = {.rotation = Quaternion(1, 0, 0, 0)};
}

void TransformDataVariable::GetFromTransform(Ref<Transform> target, bool isLocal) {
    if (!target) return;
    DebugManager::Log("Get from transform: " + target->Name());
    // Reuses the held record, so others that share the pointer see the new numbers even before the
    // notification.
    const Held data = Value() ? Value() : std::make_shared<TransformData>();
    *data = isLocal ? TransformData{target->LocalPosition(), target->LocalRotation(), target->LocalScale()}
                    : TransformData{target->Position(), target->Rotation(), target->WorldScale()};
    SetValueAndNotify(data);
}

void TransformDataVariable::SetToTransform(Ref<Transform> target, bool isLocal) const {
    if (!target || !Value()) return;
    DebugManager::Log("Set to transform: " + target->Name());
    const TransformData& data = *Value();
    if (isLocal) {
        target->SetLocalPosition(data.position);
        target->SetLocalRotation(data.rotation);
    } else {
        target->SetPositionAndRotation(data.position, data.rotation);
    }
    target->SetLocalScale(data.scale);
}

} // namespace Zelvo::Utils::ScriptableVariables
