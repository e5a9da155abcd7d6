#pragma once

#include "device/Android.h"
#include "device/DeviceError.h"
#include "device/EnterpriseService.h"
#include "device/SystemServices.h"
#include "device/Windows.h"

namespace Zelvo::Devices {

/// Hears what the device does to the running application.
class DeviceListener {
public:
    virtual ~DeviceListener() = default;
    virtual void OnFocusChanged(bool hasFocus) = 0;
    virtual void OnPauseChanged(bool isPaused) = 0;
    /// Something that the device refused or could not do, in words for the log.
    virtual void OnProblem(const std::string& reason) = 0;
};

/// The machine under one running application. Its facilities live as long as it does, and are for the main thread
/// unless they say otherwise. An answer that is given through a callback comes in a later Poll, never inside the call.
class Device {
public:
    virtual ~Device() = default;

    /// Once a frame, on the main thread: delivers what has happened since the last call.
    virtual void Poll(DeviceListener& listener) = 0;
    /// The application's persistent folder, without a trailing slash.
    virtual std::string DataFolder() = 0;

    virtual Identity& GetIdentity() = 0;
    virtual Storage& GetStorage() = 0;
    virtual Connectivity& GetConnectivity() = 0;
    virtual Clipboard& GetClipboard() = 0;
    virtual SystemKeyboard& GetKeyboard() = 0;
    virtual Browser& GetBrowser() = 0;

    virtual Permissions& GetPermissions() = 0;
    virtual PackageManager& GetPackageManager() = 0;
    virtual Activities& GetActivities() = 0;
    virtual InstallerPlugin& GetInstallerPlugin() = 0;
    virtual EnterpriseService& GetEnterpriseService() = 0;

    virtual Processes& GetProcesses() = 0;
    virtual Registry& GetRegistry() = 0;
    virtual WindowManager& GetWindowManager() = 0;
};

} // namespace Zelvo::Devices
