#pragma once

#include "engine/Engine.h"
#include "engine/input/devices/DeviceLayout.h"

#include <deque>

namespace Zelvo::Engine {

class InputDevice;

enum class Handedness { None, Left, Right };

struct HapticImpulse {
    float amplitude = 0; ///< From 0 to 1.
    float duration = 0;  ///< In seconds.

    bool operator==(const HapticImpulse&) const = default;
};

/// A key, button, axis or pose of a device.
class InputControl : public Tracked {
public:
    InputControl(InputDevice& device, const ControlLayout& layout)
        : _device(device), _layout(layout), _value(layout.rest) {}

    InputDevice& Device() const { return _device; }
    const ControlLayout& Layout() const { return _layout; }

    const InputValue& Value() const { return _value; }
    bool IsPressed() const { return _value.As<bool>(); }
    /// Also when it has been let go again since.
    bool WasPressedThisFrame() const;

    /// The value takes effect with the next InputSystem::Update. Throws InputError for one of the wrong kind.
    void Queue(const InputValue& value);

    Event<> OnChanged;

private:
    friend class InputSystem;

    void Apply(const InputValue& value);

    InputDevice& _device;
    const ControlLayout& _layout;
    InputValue _value;
    std::int64_t _pressedFrame = -1;
};

/// A keyboard, controller, tracked hand or the like. Whoever stands for the hardware adds it to the InputSystem and
/// queues the changes of its controls.
class InputDevice : public Tracked {
public:
    InputDevice(const DeviceLayout& layout, Handedness hand);
    InputDevice(const InputDevice&) = delete;

    const DeviceLayout& Layout() const { return _layout; }
    Handedness Hand() const { return _hand; }

    std::deque<InputControl>& Controls() { return _controls; }
    /// Ignores case. None when it has no such control.
    Ref<InputControl> FindControl(std::string_view name);
    /// Throws InputError when it has no such control.
    InputControl& Control(std::string_view name);
    void Queue(std::string_view control, const InputValue& value) { Control(control).Queue(value); }

    /// Raised to make the device vibrate.
    Event<HapticImpulse> OnHapticImpulse;

private:
    const DeviceLayout& _layout;
    Handedness _hand;
    std::deque<InputControl> _controls;
};

} // namespace Zelvo::Engine
