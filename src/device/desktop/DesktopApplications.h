#pragma once

#include "device/desktop/DesktopContext.h"
#include "device/desktop/Foreground.h"
#include "device/desktop/packages/PackageStore.h"

namespace Zelvo::Devices {

/// Android's view of the package store. An application that is running is on the device even when it was started by
/// hand, without a package; that is how a simulation finds a hub that runs from its build folder.
class DesktopPackages final : public PackageManager, public Activities, public InstallerPlugin {
public:
    DesktopPackages(DesktopContext& context, Foreground& foreground);

    std::optional<Intent> LaunchIntentFor(const std::string& packageId) override;
    std::string VersionName(const std::string& packageId) override;
    std::string PackageName() override { return _context.packageId; }
    void StartActivity(const std::optional<Intent>& intent) override;
    bool InstallApp(const std::string& path) override;
    bool UninstallApp(const std::string& packageId) override;

    PackageStore& Store() { return _store; }
    // Each ends the package's program, and answers whether it worked; the record has the reason when it did not.
    bool Install(const std::string& path);
    /// The application's data goes with it.
    bool Uninstall(const std::string& packageId);

private:
    bool Attempt(const std::function<void()>& change);
    bool OpenInstaller(std::function<void()> change);

    DesktopContext& _context;
    Foreground& _foreground;
    PackageStore _store;
};

/// Changes packages without asking, when the script makes the device a business headset.
class DesktopEnterpriseService final : public EnterpriseService {
public:
    DesktopEnterpriseService(DesktopContext& context, DesktopPackages& packages, Foreground& foreground,
                             Identity& identity)
        : _context(context), _packages(packages), _foreground(foreground), _identity(identity) {}

    void InitEnterpriseService() override { _isInitialised = true; }
    void BindEnterpriseService(std::function<void(bool)> onAnswer) override;
    void ControlAPPManager(PackageControl control, const std::string& target,
                           std::function<void(int)> onResult) override;
    /// Reaches only the programs that this application launched.
    void KillAppsByPidOrPackageName(const std::vector<int>& processIds,
                                    const std::vector<std::string>& packageIds) override;
    void SwitchSystemFunction(SystemFunction function, bool isOn) override;
    std::string EquipmentSerialNumber() override;

private:
    int Run(PackageControl control, const std::string& target);

    DesktopContext& _context;
    DesktopPackages& _packages;
    Foreground& _foreground;
    Identity& _identity;
    bool _isInitialised = false;
};

} // namespace Zelvo::Devices
