#include "hub/installers/WindowsApps.h"

#include "base/files/Path.h"
#include "device/Device.h"
#include "hub/installers/InstallerFiles.h"
#include "hub/settings/Console.h"
#include "services/threading/Dispatcher.h"

namespace Zelvo::Hub {

std::string WindowsAppInstaller::baseDataPath() {
    return App().GetDevice().GetStorage().ProgramFilesX86Folder() + R"(\ZELVO)";
}

void WindowsAppInstaller::Install(const std::string& appFileName, const std::string&, const std::string&,
                                  SuccessCallback successCallback) {
    _successInstallCallback = std::move(successCallback);
    if (!TryStartSetup(appFileName)) Report(_successInstallCallback, false);
}

bool WindowsAppInstaller::TryStartSetup(const std::string& appFileName) {
    try {
        const std::string path = InstallerFiles::PathOf(appFileName);
        if (!Files::Exists(path)) {
            Log::Error("[WindowsAppInstaller] Installer not found: " + path);
            return false;
        }
        Log::Info("[WindowsAppInstaller] Starting installer with UAC (runas): " + path);
        App().GetDevice().GetProcesses().Start(
            {.program = path,
             .arguments = R"(/SP- /SUPPRESSMSGBOXES /SILENT /MERGETASKS="!desktopicon")",
             .verb = "runas",
             .workingFolder = Path::Parent(path),
             .usesShell = true},
            ExitHandler("App installer finish with code: " + appFileName,
                        &WindowsAppInstaller::_successInstallCallback));
        return true;
    } catch (const Devices::NativeError& error) {
        Log::Error(fmt::format("[WindowsAppInstaller] Win32Exception starting installer: {} (NativeErrorCode={})",
                               error.what(), error.Code()));
        if (error.Code() == Devices::NativeError::ElevationCancelled) {
            Log::Error("[WindowsAppInstaller] UAC elevation was cancelled or blocked. Installation aborted.");
        }
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[WindowsAppInstaller] Exception starting installer: {}", error.what()));
    }
    return false;
}

void WindowsAppInstaller::Uninstall(const std::string& appName, Ref<AppInfoDataObject>,
                                    SuccessCallback successCallback) {
    _successUninstallCallback = std::move(successCallback);
    try {
        App().GetDevice().GetProcesses().Start(
            {.program = GetUninstallString(appName, "Zelvo"), .arguments = " /SP- /SUPPRESSMSGBOXES /SILENT"},
            ExitHandler("App uninstall finish with code: " + appName, &WindowsAppInstaller::_successUninstallCallback));
    } catch (const Devices::DeviceError& error) {
        Log::Error(fmt::format("App uninstaller: {}", error.what()));
        Report(_successUninstallCallback, false);
    }
}

std::function<void(int)> WindowsAppInstaller::ExitHandler(std::string label,
                                                          SuccessCallback WindowsAppInstaller::* callback) {
    return [self = shared_from_this(), label = std::move(label), callback](int exitCode) {
        WriteToConsole(fmt::format("{} - {}", label, exitCode));
        // The callback is taken out, so that what it holds is released on the main thread.
        Multithreading::Dispatcher::Invoke([self, callback, exitCode] {
            Contained(nullptr, [&] { Report(std::exchange((*self).*callback, {}), exitCode == 0); });
        });
    };
}

std::string WindowsAppInstaller::GetUninstallString(const std::string& appName, const std::string& companyName) {
    for (const char* key : {R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall)",
                            R"(SOFTWARE\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall)"}) {
        if (std::string command = SearchUninstallPathInKey(key, appName, companyName); !command.empty()) return command;
    }
    return "";
}

std::string WindowsAppInstaller::SearchUninstallPathInKey(const std::string& key, const std::string& appName,
                                                          const std::string& companyName) {
    const std::string inCompanyFolder = ToLower(fmt::format(R"({}\{}\{}\)", baseDataPath(), companyName, appName));
    const std::string besideIt = ToLower(fmt::format(R"({}\{}\)", baseDataPath(), appName));

    Devices::Registry& registry = App().GetDevice().GetRegistry();
    for (const std::string& name : registry.SubkeyNames(key)) {
        const std::string subkey = fmt::format(R"({}\{})", key, name);
        const std::string location = ToLower(ToText(registry.Value(subkey, "InstallLocation")));
        if (location == inCompanyFolder || location == besideIt)
            return ToText(registry.Value(subkey, "UninstallString"));
    }
    return "";
}

} // namespace Zelvo::Hub
