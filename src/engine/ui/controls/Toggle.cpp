/*
 * Set decides whether a change is allowed, and Switch carries it out, shows it, turns off the rest
 * of the group and raises the event. The group holds a list of its toggles, which each toggle
 * enters and leaves through SetGroup.
 */
#include "engine/ui/controls/Toggle.h"

namespace Zelvo::Engine {

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff)
        .Operation("SetAllowSwitchOff", &ToggleGroup::SetAllowSwitchOff)
        .Operation("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(_toggles, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return found != _toggles.end() ? *found : nullptr;
}

// Goes past the rule in Set, so it leaves none on even where switching off isn't allowed.
void ToggleGroup::SetAllTogglesOff() { SwitchOffAllBut(nullptr, true); }

void ToggleGroup::Add(Toggle& toggle) {
    // Null entries are cleared out only when the list is full, before it would have to grow.
    if (_toggles.size() == _toggles.capacity()) std::erase(_toggles, Ref<Toggle>());
    _toggles.emplace_back(toggle);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* chosen, bool notify) {
    // Loops over a copy, because a handler run by Switch may add or remove toggles of this group.
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        if (toggle && toggle != chosen && toggle->IsOn()) toggle->Switch(false, notify);
    }
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::_isOn)
        .Field("group", &Toggle::_group)
        .Field("whenOn", &Toggle::_whenOn)
        .Field("whenOff", &Toggle::_whenOff)
        .Field("OnValueChanged", &Toggle::OnValueChanged)
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
        .Operation("SetIsOn", &Toggle::SetIsOn)
        .Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
        .Operation("SetGroup", &Toggle::SetGroup);
}

void Toggle::OnCreate() {
    ShowValue();
    SetGroup(_group);
}

// _group is the group that is wanted, and _joined the one whose list holds this toggle. They
// differ until the first call, after which repeated calls return early.
void Toggle::SetGroup(Ref<ToggleGroup> group) {
    _group = group;
    if (_joined == group) return;
    if (_joined) std::erase(_joined->_toggles, this);
    _joined = group;
    if (group) group->Add(*this);
    if (_isOn && IsGrouped()) group->SwitchOffAllBut(this, true);
}

void Toggle::Set(bool isOn, bool notify) {
    SetGroup(_group); // one that has never been active has not joined yet
    // Only switching off is refused: clicking the lit toggle of such a group does nothing.
    const bool mustStayOn = IsGrouped() && !_group->AllowsSwitchOff() && Owner().IsActiveInScene();
    if (isOn != _isOn && (isOn || !mustStayOn)) Switch(isOn, notify);
}

// The new state is set before the others go off, so their handlers already see it. Those handlers
// may destroy this toggle or switch it back, hence the checks on self and _isOn before its own
// event.
void Toggle::Switch(bool isOn, bool notify) {
    const Ref<Toggle> self = this;
    _isOn = isOn;
    ShowValue();
    if (isOn && IsGrouped()) _group->SwitchOffAllBut(this, notify);
    if (notify && self && _isOn == isOn) OnValueChanged.Invoke(isOn);
}

void Toggle::ShowValue() {
    if (_whenOn) _whenOn->SetActive(_isOn);
    if (_whenOff) _whenOff->SetActive(!_isOn);
}

} // namespace Zelvo::Engine
