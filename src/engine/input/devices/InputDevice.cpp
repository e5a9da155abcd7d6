/*
 * Carries a control's value from whoever queues it to those who listen. Queue fits the value to
 * the control's kind and leaves it with the InputSystem; Apply later stores it, notes the frame of
 * a press and raises the event.
 */
#include "engine/input/devices/InputDevice.h"

#include "engine/input/InputSystem.h"

namespace Zelvo::Engine {

bool InputControl::WasPressedThisFrame() const { return _pressedFrame == App().GetClock().FrameCount(); }

void InputControl::Queue(const InputValue& value) { Inputs().Queue(*this, value.Like(_layout.rest)); }

void InputControl::Apply(const InputValue& value) {
    // Repeating a value raises no event and counts as no new press.
    if (value == _value) return;
    // This compares with the old value, so it must come before the assignment. A release leaves
    // the frame number alone.
    if (!IsPressed() && value.As<bool>()) _pressedFrame = App().GetClock().FrameCount();
    _value = value;
    OnChanged.InvokeContained();
}

InputDevice::InputDevice(const DeviceLayout& layout, Handedness hand) : _layout(layout), _hand(hand) {
    // A deque does not move its elements as it grows, so references to earlier controls stay good.
    for (const ControlLayout& control : layout.controls) _controls.emplace_back(*this, control);
}

Ref<InputControl> InputDevice::FindControl(std::string_view name) {
    // Callers mostly spell a name as its layout does, and that is much the cheaper test.
    for (InputControl& control : _controls) {
        if (control.Layout().name == name) return control;
    }
    for (InputControl& control : _controls) {
        if (control.Layout().IsNamed(name)) return control;
    }
    return {};
}

InputControl& InputDevice::Control(std::string_view name) {
    if (const Ref<InputControl> control = FindControl(name)) return *control;
    throw InputError(fmt::format("A {} has no control '{}'", _layout.name, name));
}

} // namespace Zelvo::Engine
