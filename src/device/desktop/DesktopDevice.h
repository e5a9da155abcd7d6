#pragma once

#include "device/Device.h"
#include "device/desktop/DeviceScript.h"
#include "device/desktop/WindowsStandIn.h"
#include "device/desktop/packages/PackageStore.h"

namespace Zelvo::Devices {

/// What a program learns from the device that launched it: of the launcher's environment it gets only this and the
/// variables of the desktop session, never a secret.
struct LaunchInfo {
    std::string rootFolder, packageId;
    std::string settings = {}; ///< A JSON object of the launcher's settings that it shares, or empty.

    /// None for a program that was started by hand.
    static std::optional<LaunchInfo> OfThisProcess();
    std::vector<std::string> ToEnvironment() const;
    /// The file whose time the program keeps changing while it ends (see Command::endingSign).
    std::string EndingSign() const;
};

/// A folder of this computer in the role of the headset, as one application sees it. Several, in any processes, may
/// share the folder:
///
///     Android/data/<id>/files/   each application's data
///     Download/                  the shared folder
///     Packages/<id>/             the installed packages
///     Running/<id>               how a running application is called to the front
///     Running/<id>.ending        touched by an application while it ends
///     Windows/                   the Windows folders
///     DeviceId
///
/// The programs that it launches end with it, also when its process is killed.
class DesktopDevice : public Device {
public:
    /// `version` is the application's own, for as long as no package of its id is installed.
    DesktopDevice(const std::string& rootFolder, std::string packageId, std::string version = "1.0.0");
    ~DesktopDevice() override;

    void Poll(DeviceListener& listener) override;
    std::string DataFolder() override;

    Identity& GetIdentity() override;
    Storage& GetStorage() override;
    Connectivity& GetConnectivity() override;
    Clipboard& GetClipboard() override;
    SystemKeyboard& GetKeyboard() override;
    Browser& GetBrowser() override;
    Permissions& GetPermissions() override;
    PackageManager& GetPackageManager() override;
    Activities& GetActivities() override;
    InstallerPlugin& GetInstallerPlugin() override;
    EnterpriseService& GetEnterpriseService() override;
    Processes& GetProcesses() override { return Windows(); }
    Registry& GetRegistry() override { return Windows(); }
    WindowManager& GetWindowManager() override { return Windows(); }

    DeviceScript& Script();
    const DeviceRecord& Record() const;
    PackageStore& Packages();
    WindowsStandIn& Windows();

    /// As if the user had switched back to this application.
    void ReturnToFront();
    /// The settings, as a JSON object, that the programs it launches are given. They must hold no secret.
    void ShareSettings(std::string json);
    /// Puts the clipboard of a window system in place of the device's own, which only this application sees.
    void UseClipboard(std::unique_ptr<Clipboard> clipboard);

private:
    struct Facilities;
    std::unique_ptr<Facilities> _facilities;
};

} // namespace Zelvo::Devices
