#pragma once

#include <string>

namespace Zelvo::Devices {

/// Hears what the device does to the running application.
class DeviceListener {
public:
    virtual ~DeviceListener() = default;
    virtual void OnFocusChanged(bool hasFocus) = 0;
    virtual void OnPauseChanged(bool isPaused) = 0;
};

/// The machine under one running application.
class Device {
public:
    virtual ~Device() = default;

    /// Once a frame, on the main thread: delivers what has happened since the last call.
    virtual void Poll(DeviceListener& listener) = 0;
    /// The application's persistent folder, without a trailing slash.
    virtual std::string DataFolder() = 0;
};

} // namespace Zelvo::Devices
