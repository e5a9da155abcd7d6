#pragma once

#include "engine/ui/controls/Slider.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/text/Text.h"
#include "state/variables/BoolVariable.h"

namespace Zelvo::Interfaces::Toggles {

class ToggleSwitchGroupManager;

/// An on/off switch, drawn by the slider of its object, whose knob slides across at a click.
class ToggleSwitch : public Component, public IClickHandler {
public:
    static void Describe(Type<ToggleSwitch>& type);

    /// In a group, it is the group that decides.
    void Toggle();
    /// The events follow only a real change. On an inactive object the knob jumps.
    void SetStateAndStartAnimation(bool state);
    void ToggleByGroupManager(bool valueToSetTo) { SetStateAndStartAnimation(valueToSetTo); }
    void SetupForManager(Ref<ToggleSwitchGroupManager> manager) { _toggleSwitchGroupManager = manager; }
    /// Makes the slider a mere picture that never looks greyed.
    void SetupSliderComponent();
    void SetupToggleComponents();

    void OnPointerClick(const PointerEvent& event) override;

    bool CurrentValue = false;
    SceneEvent<> onClick, onToggleOn, onToggleOff;

protected:
    void OnCreate() override { SetupSliderComponent(); }
    void OnValuesEdited() override { ShowAt(sliderValue); }

    float sliderValue = 0;    ///< Where the knob is, from 0 (off) to 1 (on).
    Event<> transitionEffect; ///< In each frame of the slide.

private:
    Routine AnimateSlider();
    void ShowAt(float position);

    bool _previousValue = false;
    Ref<Slider> _slider;
    float animationDuration = 0.5f;
    Curve slideEase = Curve::EaseInOut();
    RoutineHandle _animation;
    bool changeStateOnClick = true;
    Ref<ToggleSwitchGroupManager> _toggleSwitchGroupManager;
};

/// The colours of one graphic of a switch.
struct RecoloredElement {
    static void Describe(Type<RecoloredElement>& type);

    Ref<Graphic> graphic;
    Color colorOff = Color::White, colorOn = Color::White;
    bool useHover = true;
    Color colorHover = Color::White;
};

struct ImageElement : RecoloredElement {
    static void Describe(Type<ImageElement>& type) {
        type.Base<RecoloredElement>().Field("image", &ImageElement::graphic);
    }
};

struct TextElement : RecoloredElement {
    static void Describe(Type<TextElement>& type) {
        type.Base<RecoloredElement>().Field("text", &TextElement::graphic);
    }
};

/// A switch whose images and texts change colour with the knob, and under a pointer.
class ToggleSwitchColorChangeEnhanced : public ToggleSwitch, public IHoverHandler {
public:
    static void Describe(Type<ToggleSwitchColorChangeEnhanced>& type);

    void ActivateInteraction(bool state) { interactable = state; }
    void ChangeColors();
    void SetHoverColors();
    /// Also while it takes no clicks.
    void ForceState(bool state);
    void ForceState(Ref<BoolVariable> state) { ForceState(state->Value()); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override { transitionEffect.Add(this, &ToggleSwitchColorChangeEnhanced::ChangeColors); }
    void OnDisable() override { transitionEffect.Remove(this, &ToggleSwitchColorChangeEnhanced::ChangeColors); }
    void OnValuesEdited() override;

private:
    void ForEachElement(const std::function<void(const RecoloredElement&)>& action) const;

    std::vector<ImageElement> _imagesToRecolor;
    std::vector<TextElement> _textsToRecolor;
    bool interactable = true;
};

/// Makes the switches below it a radio group.
class ToggleSwitchGroupManager : public Component {
public:
    static void Describe(Type<ToggleSwitchGroupManager>& type);

    void RegisterToggleButtonToGroup(Ref<ToggleSwitch> toggleSwitch);
    /// Answers a click. A group of one cannot be switched this way.
    void ToggleGroup(Ref<ToggleSwitch> clicked);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<ToggleSwitch> initialToggleSwitch; ///< The first when none.
    bool allCanBeToggledOff = false;
    std::vector<Ref<ToggleSwitch>> _toggleSwitches;
};

} // namespace Zelvo::Interfaces::Toggles
