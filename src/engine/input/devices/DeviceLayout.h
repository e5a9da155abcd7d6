#pragma once

#include "engine/input/InputValue.h"

#include <span>
#include <string>
#include <vector>

namespace Zelvo::Engine {

/// One control of a kind of device.
struct ControlLayout {
    std::string name; ///< May have several steps, as "pointer/position".
    InputValue rest;
    std::string usage;    ///< Its role whatever the device, as "TriggerButton"; empty for none.
    std::string alias;    ///< A second name; empty for none.
    bool isDelta = false; ///< It sums up a frame's changes, and begins each frame at rest.

    bool IsNamed(std::string_view text) const;
};

/// A kind of device. It has the controls of its base, and passes for it in a path.
struct DeviceLayout {
    std::string name;
    std::string base;
    std::vector<ControlLayout> controls;

    static std::span<const DeviceLayout> All();
    /// Ignores case. Throws InputError when there is no such layout.
    static const DeviceLayout& Named(std::string_view name);

    bool IsA(const DeviceLayout& other) const;
};

} // namespace Zelvo::Engine
