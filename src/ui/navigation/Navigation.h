#pragma once

// Moving about a form or a list without pointing at each control.

#include "engine/input/actions/ActionReference.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace Zelvo::Interfaces {

/// Tab and Shift+Tab leave its field for a chosen neighbour; Enter switches a toggle on, wherever the focus is.
class InputTabNavigation : public Component {
public:
    static void Describe(Type<InputTabNavigation>& type);

    void PressedTabKey();
    void PressedEnterKey();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void NoteFocus() { _focusedInFrame = App().GetClock().FrameCount(); }

    Ref<InputField> _prevInputField, _nextInputField;
    Ref<Toggle> _submitButton;
    Ref<InputField> _inputField;
    std::int64_t _focusedInFrame = -1;
    InputAction inputActionTab, inputActionShift, inputActionSubmit; ///< The keyboard's keys join their bindings.
};

/// While a pointer is over its object, a thumbstick moves the scroll bars, by its whole deflection in each frame.
class ThumbstickScrollListener : public Component, public IHoverHandler {
public:
    static void Describe(Type<ThumbstickScrollListener>& type);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnFrame() override;

private:
    static constexpr int NoPointer = std::numeric_limits<int>::min();

    ActionProperty ScrollActionProperty;
    int pointerID = NoPointer; ///< The first to come in.
    Ref<Scrollbar> VerticalScrollbar, HorizontalScrollbar;
};

} // namespace Zelvo::Interfaces

namespace Zelvo::Utils {

/// Tab or Enter moves the selection to the control below.
class FormNavigationController : public Component {
protected:
    void OnFrame() override;
};

} // namespace Zelvo::Utils
