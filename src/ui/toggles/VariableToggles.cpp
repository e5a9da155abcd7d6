/*
 * Ties toggles to variables that hold a bool, a number or a text, and switches on the default of a
 * plain group. The components with a variable set their toggles from it at creation and write it
 * when a toggle changes; only SingleBoolToggle also listens to the variable. ExclusiveToggles runs
 * the steps that lists share, and its derived types decide what a toggle's place or name means for
 * the variable.
 */
#include "ui/toggles/VariableToggles.h"

#include "engine/ui/text/Text.h"

namespace Zelvo::Interfaces::Toggles {
namespace {

void Group(SceneObject& holder, const std::vector<Ref<Toggle>>& toggles) {
    const Ref<ToggleGroup> group = holder.AddComponent<ToggleGroup>();
    for (const Ref<Toggle>& toggle : toggles) toggle->SetGroup(group);
}

} // namespace

void SingleBoolToggle::Describe(Type<SingleBoolToggle>& type) {
    type.Field("_boolVariable", &SingleBoolToggle::_boolVariable)
        .Field("_toggle", &SingleBoolToggle::_toggle)
        .Operation("UpdateToggleState", &SingleBoolToggle::UpdateToggleState)
        .Operation("UpdateVariableValue", &SingleBoolToggle::UpdateVariableValue);
}

// The check ends the ring between the two listeners: a toggle that has just been set from the
// variable finds the values equal and writes nothing back.
void SingleBoolToggle::UpdateVariableValue(bool isOn) {
    if (_boolVariable->Value() != isOn) _boolVariable->SetValue(isOn);
}

// The toggle takes the variable's value before either listener is added, so at creation the
// variable wins and is not written.
void SingleBoolToggle::OnCreate() {
    if (!_toggle) _toggle = GetComponent<Toggle>();
    UpdateToggleState();
    _toggle->OnValueChanged.Add(this, &SingleBoolToggle::UpdateVariableValue);
    _boolVariable->OnValueChanged.Add(this, &SingleBoolToggle::UpdateToggleState);
}

void ExclusiveBoolToggle::Describe(Type<ExclusiveBoolToggle>& type) {
    type.Field("_boolVariable", &ExclusiveBoolToggle::_boolVariable)
        .Field("_activeToggle", &ExclusiveBoolToggle::_activeToggle)
        .Field("_inactiveToggle", &ExclusiveBoolToggle::_inactiveToggle)
        .Operation("AddToggleGroup", &ExclusiveBoolToggle::AddToggleGroup)
        .Operation("ActivateProperButton", &ExclusiveBoolToggle::ActivateProperButton)
        .Operation("SetVariableValue", &ExclusiveBoolToggle::SetVariableValue);
}

void ExclusiveBoolToggle::AddToggleGroup() { Group(Owner(), {_activeToggle, _inactiveToggle}); }

// The value is read once, since switching _activeToggle can write the variable through
// SetVariableValue. The right toggle goes on before the other goes off, so this order leaves no
// moment with neither on.
void ExclusiveBoolToggle::ActivateProperButton() {
    const bool value = _boolVariable->Value();
    Log::Info(fmt::format("setting {} on: {}", _inactiveToggle->Name(), ToText(!value)));
    Log::Info(fmt::format("setting {} on: {}", _activeToggle->Name(), ToText(value)));
    (value ? _activeToggle : _inactiveToggle)->SetIsOn(true);
    (value ? _inactiveToggle : _activeToggle)->SetIsOn(false);
}

// Listening to _activeToggle is enough, as its own on and off are the variable's true and false.
void ExclusiveBoolToggle::OnCreate() {
    AddToggleGroup();
    _activeToggle->OnValueChanged.Add(this, &ExclusiveBoolToggle::SetVariableValue);
    ActivateProperButton();
}

void ExclusiveToggles::Describe(Type<ExclusiveToggles>& type) {
    type.Operation("CacheReferences", &ExclusiveToggles::CacheReferences)
        .Operation("ConfigureToggles", &ExclusiveToggles::ConfigureToggles)
        .Operation("TurnOnToggleCorrespondingToVariableValue",
                   &ExclusiveToggles::TurnOnToggleCorrespondingToVariableValue);
}

void ExclusiveToggles::CacheReferences() {
    if (!_toggleGroup) _toggleGroup = Owner().AddComponent<ToggleGroup>();
    _toggles = GetComponentsInChildren<Toggle>();
}

// The listeners hold positions in _toggles, so this must run again after CacheReferences has
// refilled the list. Clearing first keeps a repeated call from handling each change twice.
void ExclusiveToggles::ConfigureToggles() {
    _listeners.Clear();
    for (int i = 0; i < std::ssize(_toggles); ++i) {
        _toggles[i]->SetGroup(_toggleGroup);
        _listeners.Add(_toggles[i]->OnValueChanged, [this, i](bool isOn) { HandleToggled(i, isOn); });
        Label(i);
    }
}

void ExclusiveToggles::OnCreate() {
    CacheReferences();
    ConfigureToggles();
    TurnOnToggleCorrespondingToVariableValue();
}

void ExclusiveIntToggle::Describe(Type<ExclusiveIntToggle>& type) {
    type.Base<ExclusiveToggles>()
        .Field("_intVariable", &ExclusiveIntToggle::_intVariable)
        .Operation("SetVariableValue", &ExclusiveIntToggle::SetVariableValue);
}

// With three toggles, 2 switches on the last, 3 logs an error, and -1 quietly means no choice. In
// the latter two cases the toggles stay as they are.
void ExclusiveIntToggle::TurnOnToggleCorrespondingToVariableValue() {
    const int index = _intVariable->Value();
    if (index >= std::ssize(_toggles)) {
        Log::Error("Variable value higher than available toggles");
    } else if (index >= 0) {
        _toggles[index]->SetIsOn(true);
    }
}

// A toggle going off is ignored, so the variable ends with the new choice whether the old toggle
// goes off before or after the new one comes on.
void ExclusiveIntToggle::SetVariableValue(bool setValue, int value) {
    if (setValue) _intVariable->SetValue(value);
}

void ExclusiveIntToggle::Label(int index) {
    if (const auto text = _toggles[index]->GetComponentInChildren<Text>()) text->SetText(ToText(index));
}

void ExclusiveStringToggle::Describe(Type<ExclusiveStringToggle>& type) {
    type.Base<ExclusiveToggles>()
        .Field("_stringVariable", &ExclusiveStringToggle::_stringVariable)
        .Operation("SetVariableValue", &ExclusiveStringToggle::SetVariableValue);
}

// Unlike the index version, this sets every toggle, so a text that names none of them asks all to
// go off.
void ExclusiveStringToggle::TurnOnToggleCorrespondingToVariableValue() {
    const OptionalText chosen = _stringVariable->Value();
    for (const Ref<Toggle>& toggle : _toggles) toggle->SetIsOn(toggle->Name() == chosen);
}

void ExclusiveStringToggle::SetVariableValue(bool setValue, const std::string& value) {
    if (setValue) _stringVariable->SetValue(value);
}

void DefaultToggle::Describe(Type<DefaultToggle>& type) {
    type.Field("_defaultToggle", &DefaultToggle::_defaultToggle)
        .Operation("AddToggleGroup", &DefaultToggle::AddToggleGroup)
        .Operation("SetDefaultToggleOn", &DefaultToggle::SetDefaultToggleOn);
}

void DefaultToggle::AddToggleGroup() { Group(Owner(), GetComponentsInChildren<Toggle>()); }

// The direct call raises only onToggleValueChangedToOn; the other events of ToggleEvents come
// through its HandleValueChange.
void DefaultToggle::SetDefaultToggleOn() {
    _defaultToggle->GetComponentInChildren<Toggle>()->SetIsOn(true);
    _defaultToggle->onToggleValueChangedToOn.Invoke();
}

void DefaultToggle::OnStart() {
    AddToggleGroup();
    SetDefaultToggleOn();
}

} // namespace Zelvo::Interfaces::Toggles
