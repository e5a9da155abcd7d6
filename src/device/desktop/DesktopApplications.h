#pragma once

#include "device/desktop/DesktopContext.h"
#include "device/desktop/Foreground.h"
#include "device/desktop/packages/PackageStore.h"

#include <future>

namespace Zelvo::Devices {

/// Android's view of the package store. An application that is running is on the device even when it was started by
/// hand, without a package; that is how a simulation finds a hub that runs from its build folder.
///
/// Packages change on a worker, one change at a time in the order asked, and each reports on the main thread, in a
/// later Poll. A change of the running application's own package ends it, as a headset does, unless the script says not
/// to.
class DesktopPackages final : public PackageManager, public Activities, public InstallerPlugin {
public:
    /// Whether a change worked; the record and the log have the reason when it did not.
    using ChangeHandler = std::function<void(bool worked)>;

    DesktopPackages(DesktopContext& context, Foreground& foreground);
    /// Waits for the change that is under way.
    ~DesktopPackages() override;

    std::optional<Intent> LaunchIntentFor(const std::string& packageId) override;
    std::string VersionName(const std::string& packageId) override;
    std::string PackageName() override { return _context.packageId; }
    void StartActivity(const std::optional<Intent>& intent) override;
    /// False, as a headset's installer that cannot read the file, for a file that is no package of that id and version.
    bool InstallApp(const std::string& path, const std::string& packageId, const std::string& version) override;
    bool UninstallApp(const std::string& packageId) override;

    PackageStore& Store() { return _store; }
    /// Reports the changes that have been made since the last call, and starts the next.
    void Poll(DeviceListener& listener);
    // Each ends the package's program once the change has been made.
    /// `sha256`, when given, is what the file's bytes must have. See PackageStore::Install.
    void Install(const std::string& path, const std::string& packageId, const std::string& version,
                 const std::string& sha256, ChangeHandler onEnded);
    /// The application's data goes with it, but for the running application's own.
    void Uninstall(const std::string& packageId, ChangeHandler onEnded);

private:
    struct Change {
        bool isInstall;
        std::string path, packageId;
        ChangeHandler onEnded;
        std::string version = {}, sha256 = {};
    };

    void Make(const Change& change);
    void Finish(DeviceListener& listener);
    bool OpenInstaller(Change change);

    DesktopContext& _context;
    Foreground& _foreground;
    PackageStore _store;
    std::deque<Change> _changes; ///< The first is under way while `_making` is valid.
    std::future<void> _making;
};

/// Changes packages without asking, when the script makes the device a business headset.
class DesktopEnterpriseService final : public EnterpriseService {
public:
    DesktopEnterpriseService(DesktopContext& context, DesktopPackages& packages, Foreground& foreground,
                             Identity& identity)
        : _context(context), _packages(packages), _foreground(foreground), _identity(identity) {}

    void InitEnterpriseService() override { _isInitialised = true; }
    void BindEnterpriseService(std::function<void(bool)> onAnswer) override;
    void ControlAPPManager(PackageControl control, const std::string& target, const std::string& packageId,
                           const std::string& version, const std::string& sha256,
                           std::function<void(int)> onResult) override;
    /// Reaches only the programs that this application launched.
    void KillAppsByPidOrPackageName(const std::vector<int>& processIds,
                                    const std::vector<std::string>& packageIds) override;
    void SwitchSystemFunction(SystemFunction function, bool isOn) override;
    std::string EquipmentSerialNumber() override;

private:
    DesktopContext& _context;
    DesktopPackages& _packages;
    Foreground& _foreground;
    Identity& _identity;
    bool _isInitialised = false;
};

} // namespace Zelvo::Devices
