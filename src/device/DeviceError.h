#pragma once

#include <stdexcept>
#include <string>

namespace Zelvo::Devices {

/// A failure raised by the platform itself. Any operation of the device may throw it.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Zelvo::Devices
