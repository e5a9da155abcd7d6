#include "state/actions/BoolVariableGroup.h"

namespace Zelvo::Utils {

void BoolVariableGroup::Describe(Type<BoolVariableGroup>& type) {
    type.Field("group", &BoolVariableGroup::group)
        .Field("defaultVariable", &BoolVariableGroup::defaultVariable)
        .Operation("ForceDefaultState", &BoolVariableGroup::ForceDefaultState)
        .Operation("ForceDefaultStateWithNotify", &BoolVariableGroup::ForceDefaultStateWithNotify)
        .Operation("HandleValueChangedTo", &BoolVariableGroup::HandleValueChangedTo);
}

void BoolVariableGroup::ForceDefaultState() {
    for (const auto& member : group) member->ForceValueWithoutNotify(false);
    if (defaultVariable) defaultVariable->SetValue(true);
}

void BoolVariableGroup::ForceDefaultStateWithNotify() {
    for (const auto& member : group) member->SetValueAndNotify(false);
    if (defaultVariable) defaultVariable->SetValue(true);
}

void BoolVariableGroup::HandleValueChangedTo(Ref<ScriptableVariable> variable, bool state) {
    if (!state) return;
    for (const auto& member : group) {
        if (member != variable) member->SetValue(false);
    }
}

void BoolVariableGroup::OnEnable() {
    for (const auto& member : group) member->SubscribeToValue(this, {this, &BoolVariableGroup::HandleValueChangedTo});
}

void BoolVariableGroup::OnDisable() {
    for (const auto& member : group) {
        if (member) member->UnsubscribeFromValue(this, {this, &BoolVariableGroup::HandleValueChangedTo});
    }
}

} // namespace Zelvo::Utils
