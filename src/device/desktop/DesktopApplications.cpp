#include "device/desktop/DesktopApplications.h"

#include "base/files/Files.h"
#include "base/text/Text.h"
#include "device/desktop/DesktopDevice.h"

namespace Zelvo::Devices {
namespace {

DeviceError NotInstalled(const std::string& packageId) {
    return DeviceError("The package '" + packageId + "' is not installed.");
}

} // namespace

DesktopPackages::DesktopPackages(DesktopContext& context, Foreground& foreground)
    : _context(context), _foreground(foreground), _store(Path::Join(context.rootFolder, "Packages")) {}

std::optional<Intent> DesktopPackages::LaunchIntentFor(const std::string& packageId) {
    _context.script.ThrowIfFailing(DeviceCall::LaunchIntentFor);
    if (!_store.Find(packageId) && !_foreground.IsRunning(packageId)) return std::nullopt;
    return Intent{.packageId = packageId,
                  .action = "android.intent.action.MAIN",
                  .categories = {"android.intent.category.LAUNCHER"}};
}

std::string DesktopPackages::VersionName(const std::string& packageId) {
    _context.script.ThrowIfFailing(DeviceCall::VersionName);
    if (const auto package = _store.Find(packageId)) return package->manifest.version;
    if (packageId == _context.packageId) return _context.version;
    throw NotInstalled(packageId);
}

void DesktopPackages::StartActivity(const std::optional<Intent>& intent) {
    _context.script.ThrowIfFailing(DeviceCall::StartActivity);
    if (!intent) throw DeviceError("There is no intent to start.");
    _context.record.intents.push_back(*intent);

    const std::string& id = intent->packageId;
    if (id.empty()) return; // the desktop has no system screens
    if (_foreground.SwitchTo(id)) return;
    const auto package = _store.Find(id);
    if (!package) throw NotInstalled(id);
    _foreground.Launch(id, {.program = Path::Join(package->folder, package->manifest.program),
                            .arguments = package->manifest.arguments,
                            .workingFolder = package->folder,
                            .environment = LaunchInfo{_context.rootFolder, id}.ToEnvironment()});
}

bool DesktopPackages::InstallApp(const std::string& path) {
    _context.script.ThrowIfFailing(DeviceCall::InstallApp);
    _context.record.pluginInstalls.push_back(path);
    return Files::Exists(path) && OpenInstaller([this, path] { Install(path); });
}

bool DesktopPackages::UninstallApp(const std::string& packageId) {
    _context.script.ThrowIfFailing(DeviceCall::UninstallApp);
    _context.record.pluginUninstalls.push_back(packageId);
    return _store.Find(packageId) && OpenInstaller([this, packageId] { Uninstall(packageId); });
}

bool DesktopPackages::OpenInstaller(std::function<void()> change) {
    if (!_context.script.opensInstaller) return false;
    _foreground.OpenDialog();
    _context.answers.emplace_back([this, change = std::move(change)] {
        if (_context.script.confirmsInstaller) change();
        _foreground.CloseDialog();
    });
    return true;
}

bool DesktopPackages::Install(const std::string& path) {
    return Attempt([&] { _foreground.End(_store.Install(path).id); });
}

bool DesktopPackages::Uninstall(const std::string& packageId) {
    return Attempt([&] {
        if (!_store.Uninstall(packageId)) throw NotInstalled(packageId);
        _foreground.End(packageId);
        Files::DeleteFolder(Path::Parent(_context.DataFolderOf(packageId)));
    });
}

bool DesktopPackages::Attempt(const std::function<void()>& change) {
    try {
        change();
        return true;
    } catch (const std::runtime_error& error) {
        _context.record.refusals.emplace_back(error.what());
        return false;
    }
}

void DesktopEnterpriseService::BindEnterpriseService(std::function<void(bool)> onAnswer) {
    if (!onAnswer) return;
    _context.answers.emplace_back([this, wasInitialised = _isInitialised, onAnswer = std::move(onAnswer)] {
        onAnswer(wasInitialised && _context.script.isBusinessHeadset);
    });
}

void DesktopEnterpriseService::ControlAPPManager(PackageControl control, const std::string& target,
                                                 std::function<void(int)> onResult) {
    _context.script.ThrowIfFailing(DeviceCall::ControlAPPManager);
    DeviceRecord& record = _context.record;
    (control == PackageControl::SilentInstall ? record.silentInstalls : record.silentUninstalls).push_back(target);
    _context.answers.emplace_back([this, control, target, onResult = std::move(onResult)] {
        const int code = Run(control, target);
        if (onResult) onResult(code);
    });
}

int DesktopEnterpriseService::Run(PackageControl control, const std::string& target) {
    if (_context.script.silentResultCode) return *_context.script.silentResultCode;
    if (!_context.script.isBusinessHeadset) return NoPermission;
    const bool worked =
        control == PackageControl::SilentInstall ? _packages.Install(target) : _packages.Uninstall(target);
    return worked ? Success : Failure;
}

void DesktopEnterpriseService::KillAppsByPidOrPackageName(const std::vector<int>& processIds,
                                                          const std::vector<std::string>& packageIds) {
    for (const int processId : processIds) _foreground.EndProcess(processId);
    for (const std::string& packageId : packageIds) {
        _context.record.killedPackages.push_back(packageId);
        _foreground.End(packageId);
    }
}

void DesktopEnterpriseService::SwitchSystemFunction(SystemFunction function, bool isOn) {
    _context.record.systemFunctions[function] = isOn;
}

std::string DesktopEnterpriseService::EquipmentSerialNumber() { return "DESK" + ToUpper(_identity.AndroidId()); }

} // namespace Zelvo::Devices
