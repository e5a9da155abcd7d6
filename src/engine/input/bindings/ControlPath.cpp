/*
 * Turns the text of a control path into a test for devices and one for controls, then picks out
 * the controls that pass both. The constructor parses the text once and holds it against the known
 * layouts, so a path that nothing could match fails there and not at lookup. Find then takes one
 * device at a time, and each control it yields carries the chosen part, to which
 * BoundControl::Read cuts the value down at every reading.
 */
#include "engine/input/bindings/ControlPath.h"

namespace Zelvo::Engine {

InputValue BoundControl::Read() const {
    if (!control) return {};
    if (part == ControlPart::Whole) return control->Value();
    // A stick at (-0.6, 0.3) reads 0.6 for Left, 0.3 for Up, and 0 for Right and Down.
    const auto value = control->Value().As<Vector2>();
    switch (part) {
    case ControlPart::X: return value.x;
    case ControlPart::Y: return value.y;
    case ControlPart::Up: return std::max(value.y, 0.0f);
    case ControlPart::Down: return std::max(-value.y, 0.0f);
    case ControlPart::Left: return std::max(-value.x, 0.0f);
    default: return std::max(value.x, 0.0f);
    }
}

ControlPath::ControlPath(std::string_view text) {
    if (text.empty()) return;
    try {
        Parse(text);
        if (!IsPossible()) throw InputError("No such device has such a control");
    } catch (const InputError& error) {
        throw InputError(fmt::format("Bad control path '{}': {}", text, error.what()));
    }
}

void ControlPath::Parse(std::string_view text) {
    const std::size_t first = text.find('/');
    const std::size_t last = text.rfind('/');
    if (first == std::string_view::npos || last + 1 == text.size()) throw InputError("It names no control");
    ParseDevice(text.substr(0, first));

    for (const EnumEntry& part : EnumEntries<ControlPart>) {
        if (last > first && EqualsIgnoreCase(part.name, text.substr(last + 1))) {
            _part = static_cast<ControlPart>(part.value);
        }
    }
    _control = (_part == ControlPart::Whole ? text : text.substr(0, last)).substr(first + 1);
}

void ControlPath::ParseDevice(std::string_view text) {
    const std::string_view kind = text.substr(0, text.find('{'));
    if (kind.starts_with('<') && kind.ends_with('>')) {
        // The pointer stays good because the list of layouts is built once and kept.
        _layout = &DeviceLayout::Named(kind.substr(1, kind.size() - 2));
    } else if (kind != "*") {
        throw InputError("It must begin with <Layout> or *");
    }

    const std::string_view usage = text.substr(kind.size());
    if (EqualsIgnoreCase(usage, "{LeftHand}")) {
        _hand = Handedness::Left;
    } else if (EqualsIgnoreCase(usage, "{RightHand}")) {
        _hand = Handedness::Right;
    } else if (!usage.empty()) {
        throw InputError("A device's usage is {LeftHand} or {RightHand}");
    }
}

bool ControlPath::Matches(const ControlLayout& control) const {
    if (_part != ControlPart::Whole && !control.rest.Is<Vector2>()) return false;
    if (!_control.starts_with('{')) return _control == "*" || control.IsNamed(_control);
    return !control.usage.empty() && EqualsIgnoreCase(_control, "{" + control.usage + "}");
}

// The hand is left out here, since it belongs to a device and not to its layout.
bool ControlPath::IsPossible() const {
    return std::ranges::any_of(DeviceLayout::All(), [&](const DeviceLayout& layout) {
        return Admits(layout) && std::ranges::any_of(layout.controls, [&](const auto& each) { return Matches(each); });
    });
}

void ControlPath::Find(InputDevice& device, std::vector<BoundControl>& found) const {
    if (!Admits(device.Layout()) || (_hand != Handedness::None && _hand != device.Hand())) return;
    for (InputControl& control : device.Controls()) {
        if (Matches(control.Layout())) found.push_back({control, _part});
    }
}

} // namespace Zelvo::Engine
