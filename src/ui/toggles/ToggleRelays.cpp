#include "ui/toggles/ToggleRelays.h"

namespace Zelvo::Utils::UI {
namespace {

int CountOn(const std::vector<Ref<Toggle>>& toggles) {
    return static_cast<int>(
        std::ranges::count_if(toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); }));
}

} // namespace

void ToggleEvents::Describe(Type<ToggleEvents>& type) {
    type.Field("onToggleValueChangedToOn", &ToggleEvents::onToggleValueChangedToOn)
        .Field("onToggleValueChangedToOff", &ToggleEvents::onToggleValueChangedToOff)
        .Field("onToggleValueChanged", &ToggleEvents::onToggleValueChanged)
        .Field("onToggleValueChangedInvert", &ToggleEvents::onToggleValueChangedInvert)
        .Operation("HandleValueChange", &ToggleEvents::HandleValueChange);
}

void ToggleEvents::HandleValueChange(bool isOn) {
    (isOn ? onToggleValueChangedToOn : onToggleValueChangedToOff).Invoke();
    onToggleValueChanged.Invoke(isOn);
    onToggleValueChangedInvert.Invoke(!isOn);
}

void SceneObjectEnablerBasedOnToggle::Describe(Type<SceneObjectEnablerBasedOnToggle>& type) {
    type.Field("dependentObject", &SceneObjectEnablerBasedOnToggle::dependentObject)
        .Operation("HandleValueChanged", &SceneObjectEnablerBasedOnToggle::HandleValueChanged);
}

void ToggleEnabler::Describe(Type<ToggleEnabler>& type) {
    type.Field("dependantToggle", &ToggleEnabler::dependantToggle)
        .Operation("HandleToggleChanged", &ToggleEnabler::HandleToggleChanged)
        .Operation("SetToggleInteractiveState", &ToggleEnabler::SetToggleInteractiveState)
        .Operation("ResetToggleOnState", &ToggleEnabler::ResetToggleOnState);
}

void ToggleEnabler::HandleToggleChanged(bool isOn) {
    SetToggleInteractiveState(!isOn);
    ResetToggleOnState(false);
}

void ToggleEventHelper::Describe(Type<ToggleEventHelper>& type) {
    type.Field("toggle", &ToggleEventHelper::toggle).Operation("InvertToggle", &ToggleEventHelper::InvertToggle);
}

void ToggleEventHelper::InvertToggle(bool state) {
    toggle->SetIsOn(false);
    toggle->SetInteractable(!state);
}

void AnyToggleActive::Describe(Type<AnyToggleActive>& type) {
    type.Field("toggles", &AnyToggleActive::toggles)
        .Field("anyToggleActive", &AnyToggleActive::anyToggleActive)
        .Field("noneToggleActive", &AnyToggleActive::noneToggleActive);
}

void AnyToggleActive::OnEnable() {
    if (toggles.empty()) toggles = GetComponentsInChildren<Toggle>();
}

void AnyToggleActive::OnFrame() {
    const bool isAnyOn = CountOn(toggles) > 0;
    if (std::exchange(any, isAnyOn) != isAnyOn) (isAnyOn ? anyToggleActive : noneToggleActive).Invoke();
}

void RequiredTogglesActive::Describe(Type<RequiredTogglesActive>& type) {
    type.Field("_togglesToWatch", &RequiredTogglesActive::_togglesToWatch)
        .Field("_togglesRequiredOn", &RequiredTogglesActive::_togglesRequiredOn)
        .Field("_onRequiredTogglesOn", &RequiredTogglesActive::_onRequiredTogglesOn)
        .Field("_onNotEnoughTogglesOn", &RequiredTogglesActive::_onNotEnoughTogglesOn)
        .Operation("ListenForToggleInteractions", &RequiredTogglesActive::ListenForToggleInteractions)
        .Operation("RemoveToggleListeners", &RequiredTogglesActive::RemoveToggleListeners)
        .Operation("OnToggleInteraction", &RequiredTogglesActive::OnToggleInteraction);
}

void RequiredTogglesActive::ListenForToggleInteractions() {
    for (const auto& toggle : _togglesToWatch)
        toggle->OnValueChanged.Add(this, &RequiredTogglesActive::OnToggleInteraction);
}

void RequiredTogglesActive::RemoveToggleListeners() {
    for (const Ref<Toggle>& toggle : _togglesToWatch) {
        if (toggle) toggle->OnValueChanged.Remove(this, &RequiredTogglesActive::OnToggleInteraction);
    }
}

void RequiredTogglesActive::OnToggleInteraction(bool) {
    const int count = CountOn(_togglesToWatch);
    if (count <= _togglesRequiredOn)
        (count == _togglesRequiredOn ? _onRequiredTogglesOn : _onNotEnoughTogglesOn).Invoke();
}

void ToggleDisabler::Describe(Type<ToggleDisabler>& type) {
    type.Field("_toggleParents", &ToggleDisabler::_toggleParents)
        .Operation("DisableInteraction", &ToggleDisabler::DisableInteraction)
        .Operation("EnableInteraction", &ToggleDisabler::EnableInteraction);
}

void ToggleDisabler::OnStart() {
    for (const Ref<Transform>& parent : _toggleParents) {
        std::ranges::copy(parent->GetComponentsInChildren<Toggle>(Include::Inactive), std::back_inserter(_toggles));
    }
}

void ToggleDisabler::SetInteractable(bool interactable) {
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle) toggle->SetInteractable(interactable);
    }
}

} // namespace Zelvo::Utils::UI
