#pragma once

#include "device/Device.h"

#include <limits>
#include <mutex>

namespace Zelvo::Devices {

/// The operations that a script can make fail.
enum class DeviceCall {
    DownloadsFolder,
    Connectivity,
    IsExternalStorageManager,
    LaunchIntentFor,
    VersionName,
    StartActivity,
    InstallApp,
    UninstallApp,
    ControlAPPManager,
};

/// The first link of Android's connectivity chain that is missing.
enum class MissingLink { None, Activity, Manager, Network, Capabilities };

/// What kind of device the desktop plays, and how it answers. Left alone it is a consumer headset whose user agrees to
/// everything. An optional that is set takes the place of the real answer.
class DeviceScript {
public:
    /// The next `times` calls throw a DeviceError with that message.
    void Fail(DeviceCall call, std::string message, int times = std::numeric_limits<int>::max());
    /// Any thread.
    void ThrowIfFailing(DeviceCall call);

    /// While set, answers wait, and so does the installing and uninstalling that they report.
    bool holdsAnswers = false;

    int sdkLevel = 31;
    std::optional<std::string> language, deviceName;

    std::set<std::string> missingPermissions; ///< A request that is granted takes its permission out.
    PermissionAnswer permissionAnswer = PermissionAnswer::Granted;
    bool isExternalStorageManager = true;

    MissingLink missingLink = MissingLink::None;
    std::optional<NetworkCapabilities> capabilities;
    std::optional<std::vector<NetworkInterface>> interfaces;

    /// When false, a launch starts no process, and the focus is away until DesktopDevice::ReturnToFront.
    bool runsPrograms = true;
    /// When false, the installer plug-in answers false and does nothing.
    bool opensInstaller = true;
    /// When false, the system's installer takes the focus and gives it back with nothing changed.
    bool confirmsInstaller = true;

    /// When false, an install of this application's own package leaves it running. See DesktopPackages.
    bool endsWhenReplaced = true;

    bool isBusinessHeadset = false;
    std::optional<int> silentResultCode; ///< Given without touching any package.

    /// The program that opens addresses. When empty, they are only recorded.
    std::string browser = "xdg-open";

private:
    struct Failure {
        std::string message;
        int times = 0;
    };

    std::mutex _mutex;
    std::map<DeviceCall, Failure> _failures;
};

/// What the application has asked of the desktop device, oldest first. A call that the script failed is not in it.
struct DeviceRecord {
    std::vector<Intent> intents;
    std::vector<std::vector<std::string>> permissionRequests;
    std::vector<std::string> pluginInstalls, silentInstalls;     ///< Paths.
    std::vector<std::string> pluginUninstalls, silentUninstalls; ///< Package ids.
    std::vector<std::string> refusals;                           ///< Why an install or uninstall failed.
    std::vector<std::string> ownReplacements; ///< The packages that have replaced this application's own.
    std::vector<std::string> killedPackages;
    std::map<SystemFunction, bool> systemFunctions;
    std::vector<std::string> openedAddresses;
    std::shared_ptr<KeyboardHandle> keyboard; ///< The last one opened, if any.
};

} // namespace Zelvo::Devices
