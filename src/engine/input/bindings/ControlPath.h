#pragma once

#include "engine/input/devices/InputDevice.h"

namespace Zelvo::Engine {

/// What a path may take of a two-dimensional control. The directions are never negative.
enum class ControlPart { Whole, X, Y, Up, Down, Left, Right };

/// A control that a path has found.
struct BoundControl {
    Ref<InputControl> control;
    ControlPart part = ControlPart::Whole;

    /// Nothing once its device has gone.
    InputValue Read() const;
};

/// Names controls on whichever devices are present, ignoring case: `<Layout>{LeftHand}/control/part`. The hand and the
/// part are optional; `*` is any device or any control, and `{Usage}` a control by its role. The empty path names none.
class ControlPath {
public:
    /// Throws InputError when it is malformed, or no kind of device could ever have such a control.
    explicit ControlPath(std::string_view text);

    /// Appends the controls that it names on the device.
    void Find(InputDevice& device, std::vector<BoundControl>& found) const;

private:
    void Parse(std::string_view text);
    void ParseDevice(std::string_view text);
    bool Admits(const DeviceLayout& layout) const { return !_layout || layout.IsA(*_layout); }
    bool Matches(const ControlLayout& control) const;
    bool IsPossible() const;

    const DeviceLayout* _layout = nullptr;
    Handedness _hand = Handedness::None;
    std::string _control;
    ControlPart _part = ControlPart::Whole;
};

} // namespace Zelvo::Engine
