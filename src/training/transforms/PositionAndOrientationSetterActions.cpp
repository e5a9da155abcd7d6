#include "training/transforms/PositionAndOrientationSetterActions.h"

#include "state/logging/DebugManager.h"
#include "training/transforms/PositionAndOrientationSetter.h"

namespace Zelvo::Utils {

void PositionAndOrientationSetterActions::Describe(Type<PositionAndOrientationSetterActions>& type) {
    using Self = PositionAndOrientationSetterActions;
    type.Field("_targetObject", &Self::_targetObject)
        .Field("_targetObjectParent", &Self::_targetObjectParent)
        .Field("_targetPlace", &Self::_targetPlace)
        .Property("TargetObject", &Self::TargetObject, &Self::SetTargetObject)
        .Property("TargetObjectParent", &Self::TargetObjectParent, &Self::SetTargetObjectParent)
        .Property("TargetPlace", &Self::TargetPlace, &Self::SetTargetPlace)
        .Operation("SetPositionAndOrientation", Overload<bool>(&Self::SetPositionAndOrientation))
        .Operation("SetPositionAndOrientation", Overload<>(&Self::SetPositionAndOrientation))
        .Operation("SetPosition", Overload<bool>(&Self::SetPosition))
        .Operation("SetPosition", Overload<>(&Self::SetPosition))
        .Operation("SetOrientation", &Self::SetOrientation)
        .Operation("ResetLocalPosition", &Self::ResetLocalPosition);
}

void PositionAndOrientationSetterActions::SetPositionAndOrientation(bool attachToFloor) {
    if (!HasAll()) return;
    PositionAndOrientationSetter::SetPositionAndOrientation(_targetObjectParent, _targetObject, _targetPlace,
                                                            attachToFloor);
}

void PositionAndOrientationSetterActions::SetPosition(bool attachToFloor) {
    if (!HasAll()) return;
    PositionAndOrientationSetter::SetPosition(_targetObjectParent, _targetObject, _targetPlace, attachToFloor);
}

void PositionAndOrientationSetterActions::SetOrientation() {
    if (HasAll()) PositionAndOrientationSetter::SetOrientation(_targetObjectParent, _targetObject, _targetPlace);
}

void PositionAndOrientationSetterActions::ResetLocalPosition() {
    if (Has(_targetObject, "TargetObject")) PositionAndOrientationSetter::ResetLocalPosition(_targetObject);
}

bool PositionAndOrientationSetterActions::Has(Ref<Transform> field, std::string_view name) const {
    if (!field) DebugManager::LogError(fmt::format("{} is null.", name), Owner());
    return static_cast<bool>(field);
}

bool PositionAndOrientationSetterActions::HasAll() const {
    return Has(_targetObject, "TargetObject") && Has(_targetObjectParent, "TargetObjectParent") &&
           Has(_targetPlace, "TargetPlace");
}

} // namespace Zelvo::Utils
