#include "device/desktop/DesktopApplications.h"

#include "base/files/Files.h"
#include "base/text/Text.h"
#include "device/desktop/DesktopDevice.h"

#include <csignal>

namespace Zelvo::Devices {
namespace {

DeviceError NotInstalled(const std::string& packageId) {
    return DeviceError("The package '" + packageId + "' is not installed.");
}

} // namespace

DesktopPackages::DesktopPackages(DesktopContext& context, Foreground& foreground)
    : _context(context), _foreground(foreground), _store(Path::Join(context.rootFolder, "Packages")) {
    _store.onProblem = [&context](std::string problem) { context.problems.push_back(std::move(problem)); };
}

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
    const LaunchInfo launch{_context.rootFolder, id, _context.sharedSettings};
    _foreground.Launch(id, {.program = Path::Join(package->folder, package->manifest.program),
                            .arguments = package->manifest.arguments,
                            .workingFolder = package->folder,
                            .environment = launch.ToEnvironment(),
                            .inheritsEnvironment = false,
                            .endingSign = launch.EndingSign()});
}

bool DesktopPackages::InstallApp(const std::string& path, const std::string& packageId, const std::string& version) {
    _context.script.ThrowIfFailing(DeviceCall::InstallApp);
    _context.record.pluginInstalls.push_back(path);
    try {
        const PackageArchive archive(path);
        const Manifest& manifest = archive.GetManifest();
        if (manifest.id != packageId) throw PackageError("The package is of another id.");
        RequireVersion(path, manifest, version);
    } catch (const PackageError& error) {
        _context.record.refusals.emplace_back(error.what());
        _context.problems.emplace_back(error.what());
        return false;
    }
    return OpenInstaller({true, path, packageId, {}, version});
}

bool DesktopPackages::UninstallApp(const std::string& packageId) {
    _context.script.ThrowIfFailing(DeviceCall::UninstallApp);
    _context.record.pluginUninstalls.push_back(packageId);
    return _store.Find(packageId) && OpenInstaller({false, {}, packageId});
}

bool DesktopPackages::OpenInstaller(Change change) {
    if (!_context.script.opensInstaller) return false;
    _foreground.OpenDialog();
    change.onEnded = [this](bool) { _foreground.CloseDialog(); };
    _context.answers.emplace_back([this, change = std::move(change)]() mutable {
        if (!_context.script.confirmsInstaller) return change.onEnded(false);
        _changes.push_back(std::move(change));
    });
    return true;
}

void DesktopPackages::Install(const std::string& path, const std::string& packageId, const std::string& version,
                              const std::string& sha256, ChangeHandler onEnded) {
    _changes.push_back({true, path, packageId, std::move(onEnded), version, sha256});
}

void DesktopPackages::Uninstall(const std::string& packageId, ChangeHandler onEnded) {
    _changes.push_back({false, {}, packageId, std::move(onEnded)});
}

DesktopPackages::~DesktopPackages() {
    if (_making.valid()) _making.wait();
}

void DesktopPackages::Poll(DeviceListener& listener) {
    if (_making.valid() && _making.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Finish(listener);
    if (_making.valid() || _changes.empty()) return;
    // A program is ended before its package goes, there too, and after its new version has come.
    Foreground::Launched running;
    if (!_changes.front().isInstall) running = _foreground.TakeOver(_changes.front().packageId);
    _making = std::async(std::launch::async, [this, change = _changes.front(), running = std::move(running)]() mutable {
        if (running) running.mapped().End();
        Make(change);
    });
}

void DesktopPackages::Make(const Change& change) {
    if (change.isInstall) {
        _store.Install(change.path, change.packageId, change.version, change.sha256);
        return;
    }
    if (!_store.Uninstall(change.packageId)) throw NotInstalled(change.packageId);
    // The running application's data holds what it has still to send, and goes only when it does.
    if (change.packageId != _context.packageId) {
        Files::DeleteFolder(Path::Parent(_context.DataFolderOf(change.packageId)));
    }
}

void DesktopPackages::Finish(DeviceListener& listener) {
    const Change change = std::move(_changes.front());
    _changes.pop_front();
    bool worked = true;
    try {
        std::exchange(_making, {}).get();
    } catch (const std::exception& error) {
        worked = false;
        _context.record.refusals.emplace_back(error.what());
        listener.OnProblem(error.what());
    }
    if (worked && change.isInstall) {
        _foreground.End(change.packageId);
        if (change.packageId == _context.packageId) {
            _context.record.ownReplacements.push_back(change.path);
            // As a headset's installer does: the application is paused, so that it can save what it holds, and then
            // its process ends, and the programs that it launched with it.
            if (_context.script.endsWhenReplaced) {
                listener.OnFocusChanged(false);
                listener.OnPauseChanged(true);
                raise(SIGKILL);
            }
        }
    }
    if (change.onEnded) change.onEnded(worked);
}

void DesktopEnterpriseService::BindEnterpriseService(std::function<void(bool)> onAnswer) {
    if (!onAnswer) return;
    _context.answers.emplace_back([this, wasInitialised = _isInitialised, onAnswer = std::move(onAnswer)] {
        onAnswer(wasInitialised && _context.script.isBusinessHeadset);
    });
}

void DesktopEnterpriseService::ControlAPPManager(PackageControl control, const std::string& target,
                                                 const std::string& packageId, const std::string& version,
                                                 const std::string& sha256, std::function<void(int)> onResult) {
    _context.script.ThrowIfFailing(DeviceCall::ControlAPPManager);
    DeviceRecord& record = _context.record;
    const bool isInstall = control == PackageControl::SilentInstall;
    (isInstall ? record.silentInstalls : record.silentUninstalls).push_back(target);
    _context.answers.emplace_back(
        [this, isInstall, target, packageId, version, sha256, onResult = std::move(onResult)] {
            const auto report = [onResult](int code) {
                if (onResult) onResult(code);
            };
            if (_context.script.silentResultCode) return report(*_context.script.silentResultCode);
            if (!_context.script.isBusinessHeadset) return report(NoPermission);
            const auto onEnded = [report](bool worked) { report(worked ? Success : Failure); };
            if (isInstall) return _packages.Install(target, packageId, version, sha256, onEnded);
            _packages.Uninstall(target, onEnded);
        });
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
