#pragma once

#include "hub/installers/IAppExecutor.h"
#include "hub/installers/IAppInstaller.h"

namespace Zelvo::Hub {

/// Runs a simulation's setup program, or the uninstall command that this registered, silently. The outcome is the
/// program's exit code, which comes back through the Dispatcher: the scene needs one.
class WindowsAppInstaller : public IAppInstaller, public std::enable_shared_from_this<WindowsAppInstaller> {
public:
    /// The folder under which simulations are installed.
    static std::string baseDataPath();
    /// Empty when the registry knows no such application, in the company's folder or beside it.
    static std::string GetUninstallString(const std::string& appName, const std::string& companyName);

    /// Asks for elevation.
    void Install(const std::string& appFileName, const std::string& bundleId, const std::string& version,
                 SuccessCallback successCallback) override;
    void Uninstall(const std::string& appName, Ref<AppInfoDataObject> appInfoDataObject,
                   SuccessCallback successCallback) override;
    // Windows has no package ids.
    void UninstallFromBundleId(const std::string&, SuccessCallback) override { throw NotSupported(); }
    bool IsAppInstalled(const std::string&) override { throw NotSupported(); }

private:
    static std::string SearchUninstallPathInKey(const std::string& key, const std::string& appName,
                                                const std::string& companyName);
    /// Logs why not.
    bool TryStartSetup(const std::string& appFileName);
    /// What a worker thread does with an exit code: prints it after `label`, and has it reported to `callback`.
    std::function<void(int)> ExitHandler(std::string label, SuccessCallback WindowsAppInstaller::* callback);

    SuccessCallback _successInstallCallback, _successUninstallCallback;
};

} // namespace Zelvo::Hub

namespace ZelvoRarOD::Managers {

/// The launcher of a Windows build, which launches nothing and finds nothing.
class WindowsAppExecutor : public IAppExecutor {
public:
    void Execute(const std::string&, Ref<AppInfoDataObject>, bool) override {}
    bool IsAppInstalled(const std::string&, Ref<AppInfoDataObject>) override { return false; }
    OptionalText GetAppVersion(const std::string&, Ref<AppInfoDataObject>) override { return ""; }
    OptionalText GetPlatformAppVersion() override { return ""; }
};

} // namespace ZelvoRarOD::Managers
