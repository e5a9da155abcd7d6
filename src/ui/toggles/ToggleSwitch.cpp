/*
 * Moves on/off switches between their two states, slides their knobs, recolours their graphics and
 * keeps groups to one switch on at most. A click that changes state reaches
 * SetStateAndStartAnimation either straight from Toggle or through the group, which hands each
 * member its new state. CurrentValue changes at once, while sliderValue catches up frame by frame.
 * Each of those frames raises transitionEffect after the knob has moved, because ChangeColors
 * mixes its colours from sliderValue.
 */
#include "ui/toggles/ToggleSwitch.h"

namespace Zelvo::Interfaces::Toggles {

void ToggleSwitch::Describe(Type<ToggleSwitch>& type) {
    type.Field("sliderValue", &ToggleSwitch::sliderValue)
        .Field("CurrentValue", &ToggleSwitch::CurrentValue)
        .Field("animationDuration", &ToggleSwitch::animationDuration)
        .Field("slideEase", &ToggleSwitch::slideEase)
        .Field("onClick", &ToggleSwitch::onClick)
        .Field("onToggleOn", &ToggleSwitch::onToggleOn)
        .Field("onToggleOff", &ToggleSwitch::onToggleOff)
        .Field("changeStateOnClick", &ToggleSwitch::changeStateOnClick)
        .Operation("Toggle", &ToggleSwitch::Toggle)
        .Operation("SetStateAndStartAnimation", &ToggleSwitch::SetStateAndStartAnimation)
        .Operation("ToggleByGroupManager", &ToggleSwitch::ToggleByGroupManager)
        .Operation("SetupForManager", &ToggleSwitch::SetupForManager);
}

void ToggleSwitch::Toggle() {
    if (_toggleSwitchGroupManager) {
        _toggleSwitchGroupManager->ToggleGroup(this);
    } else {
        SetStateAndStartAnimation(!CurrentValue);
    }
}

// CurrentValue is written before the events, so their handlers already see the new state. A
// handler may set the switch again: the steps after the events read CurrentValue, not the
// argument, so the later state is the one shown.
void ToggleSwitch::SetStateAndStartAnimation(bool state) {
    _previousValue = std::exchange(CurrentValue, state);
    if (_previousValue != state) (state ? onToggleOn : onToggleOff).Invoke();
    _animation.Stop();
    if (Owner().IsActiveInScene()) {
        _animation = StartRoutine(AnimateSlider());
    } else {
        ShowAt(CurrentValue ? 1 : 0);
    }
}

void ToggleSwitch::SetupSliderComponent() {
    _slider = GetComponent<Slider>();
    if (!_slider) {
        Log::Info("No slider found!", this);
        return;
    }
    StateColors colors = _slider->Colors();
    colors.disabled = Color::White;
    _slider->SetColors(colors);
    _slider->SetTransition(Transition::None);
    // A locked slider would take on its disabled colour; the white and the missing transition set
    // above keep its look.
    _slider->SetInteractable(false);
}

void ToggleSwitch::SetupToggleComponents() {
    if (!_slider) SetupSliderComponent();
}

// onClick comes first, so its handlers still see the old CurrentValue, and it comes even when a
// click changes no state.
void ToggleSwitch::OnPointerClick(const PointerEvent&) {
    onClick.Invoke();
    if (changeStateOnClick) Toggle();
}

Routine ToggleSwitch::AnimateSlider() {
    SetupToggleComponents();
    const float start = _slider ? _slider->Value() : sliderValue, end = CurrentValue ? 1 : 0;
    for (float elapsed = 0; elapsed < animationDuration;) {
        elapsed += DeltaTime();
        ShowAt(Lerp(start, end, slideEase.Evaluate(elapsed / animationDuration)));
        transitionEffect.Invoke();
        co_await NextFrame();
    }
    ShowAt(end);
    // Without a duration the loop never runs, so listeners get their one call here, with the knob
    // already in place.
    if (animationDuration <= 0) transitionEffect.Invoke();
}

void ToggleSwitch::ShowAt(float position) {
    SetupToggleComponents();
    sliderValue = position;
    if (_slider) _slider->SetValue(position);
}

void RecoloredElement::Describe(Type<RecoloredElement>& type) {
    type.Field("colorOff", &RecoloredElement::colorOff)
        .Field("colorOn", &RecoloredElement::colorOn)
        .Field("useHover", &RecoloredElement::useHover)
        .Field("colorHover", &RecoloredElement::colorHover);
}

void ToggleSwitchColorChangeEnhanced::Describe(Type<ToggleSwitchColorChangeEnhanced>& type) {
    using Self = ToggleSwitchColorChangeEnhanced;
    type.Base<ToggleSwitch>()
        .Field("_imagesToRecolor", &Self::_imagesToRecolor)
        .Field("_textsToRecolor", &Self::_textsToRecolor)
        .Field("interactable", &Self::interactable)
        .Operation("ActivateInteraction", &Self::ActivateInteraction)
        .Operation("ChangeColors", &Self::ChangeColors)
        .Operation("SetHoverColors", &Self::SetHoverColors)
        .Operation("ForceState", Overload<bool>(&Self::ForceState))
        .Operation("ForceState", Overload<Ref<BoolVariable>>(&Self::ForceState));
}

void ToggleSwitchColorChangeEnhanced::ChangeColors() {
    ForEachElement([this](const RecoloredElement& element) {
        element.graphic->SetColor(Lerp(element.colorOff, element.colorOn, sliderValue));
    });
}

void ToggleSwitchColorChangeEnhanced::SetHoverColors() {
    ForEachElement([](const RecoloredElement& element) {
        if (element.useHover) element.graphic->SetColor(element.colorHover);
    });
}

// An inactive switch runs no slide that would raise transitionEffect, so the colours are painted
// here, after the knob has jumped.
void ToggleSwitchColorChangeEnhanced::ForceState(bool state) {
    SetStateAndStartAnimation(state);
    if (!Owner().IsActiveInScene()) ChangeColors();
}

void ToggleSwitchColorChangeEnhanced::OnPointerClick(const PointerEvent& event) {
    if (interactable) ToggleSwitch::OnPointerClick(event);
}

void ToggleSwitchColorChangeEnhanced::OnPointerEnter(const PointerEvent&) {
    if (interactable) SetHoverColors();
}

void ToggleSwitchColorChangeEnhanced::OnPointerExit(const PointerEvent&) {
    if (interactable) ChangeColors();
}

void ToggleSwitchColorChangeEnhanced::OnCreate() {
    ToggleSwitch::OnCreate();
    ChangeColors();
}

void ToggleSwitchColorChangeEnhanced::OnValuesEdited() {
    ToggleSwitch::OnValuesEdited();
    ChangeColors();
}

void ToggleSwitchColorChangeEnhanced::ForEachElement(const std::function<void(const RecoloredElement&)>& action) const {
    std::ranges::for_each(_imagesToRecolor, action);
    std::ranges::for_each(_textsToRecolor, action);
}

void ToggleSwitchGroupManager::Describe(Type<ToggleSwitchGroupManager>& type) {
    type.Field("initialToggleSwitch", &ToggleSwitchGroupManager::initialToggleSwitch)
        .Field("allCanBeToggledOff", &ToggleSwitchGroupManager::allCanBeToggledOff)
        .Operation("RegisterToggleButtonToGroup", &ToggleSwitchGroupManager::RegisterToggleButtonToGroup)
        .Operation("ToggleGroup", &ToggleSwitchGroupManager::ToggleGroup);
}

void ToggleSwitchGroupManager::RegisterToggleButtonToGroup(Ref<ToggleSwitch> toggleSwitch) {
    if (std::ranges::count(_toggleSwitches, toggleSwitch) > 0) return;
    toggleSwitch->SetupForManager(this);
    _toggleSwitches.push_back(toggleSwitch);
}

// With A on, a click on B sets A off and B on. A click on A sets all off if allCanBeToggledOff;
// otherwise A is set on again, which raises neither onToggleOn nor onToggleOff. Members change in
// list order, so the new one can come on before the old one goes off.
void ToggleSwitchGroupManager::ToggleGroup(Ref<ToggleSwitch> clicked) {
    if (_toggleSwitches.size() < 2) return;
    const bool switchesAllOff = allCanBeToggledOff && clicked->CurrentValue;
    // Walks a copy, because event handlers run inside the loop and may register another switch,
    // which could move the list's storage.
    for (const Ref<ToggleSwitch>& each : std::vector(_toggleSwitches)) {
        if (each) each->ToggleByGroupManager(!switchesAllOff && each == clicked);
    }
}

void ToggleSwitchGroupManager::OnCreate() {
    for (const Ref<ToggleSwitch>& each : GetComponentsInChildren<ToggleSwitch>()) RegisterToggleButtonToGroup(each);
}

// Does nothing when a switch is on already or all may be off. The choice bypasses ToggleGroup, so
// even a group of one gets its switch turned on.
void ToggleSwitchGroupManager::OnStart() {
    const auto isOn = [](const Ref<ToggleSwitch>& each) { return each && each->CurrentValue; };
    if (_toggleSwitches.empty() || allCanBeToggledOff || std::ranges::any_of(_toggleSwitches, isOn)) return;
    (initialToggleSwitch ? initialToggleSwitch : _toggleSwitches.front())->SetStateAndStartAnimation(true);
}

} // namespace Zelvo::Interfaces::Toggles
