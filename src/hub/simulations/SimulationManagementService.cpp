#include "hub/simulations/SimulationManagementService.h"

#include "hub/installers/AppExecutorRetriever.h"
#include "hub/installers/InstallerFiles.h"
#include "hub/status/AppSteps.h"

namespace Zelvo::Hub {
namespace {

constexpr double PollSeconds = 0.5;
constexpr double InstallLimitSeconds = 30'000, UninstallLimitSeconds = 3'000;

/// A moment on the wall clock, some seconds from now.
class Deadline {
public:
    explicit Deadline(double seconds) : _moment(App().GetClock().UtcNow() + TimeSpan::FromSeconds(seconds)) {}
    bool IsAhead() const { return App().GetClock().UtcNow() < _moment; }

private:
    DateTime _moment;
};

} // namespace

Async<bool> SimulationDownloadOperation::DownloadApp(std::string appName) {
    auto loader = _fileLoaders.find(appName);
    if (loader == _fileLoaders.end()) {
        loader = _fileLoaders
                     .try_emplace(appName,
                                  [onProgress = _onProgress, appName](float percent) {
                                      if (onProgress) onProgress(appName, percent);
                                  })
                     .first;
    }
    return AppSteps::Download(loader->second, _appStatusObject->appInfoDataObject, std::move(appName));
}

void SimulationDownloadOperation::CancelDownload(const std::string& appName) const {
    if (const auto loader = _fileLoaders.find(appName); loader != _fileLoaders.end()) loader->second.CancelDownload();
}

OwnedAsync<> SimulationInstallOperation::InstallApp(std::string appName, std::string headsetName) {
    isInstallFinish = false;
    Log::Info("[ZelvoHubXR] InstallApp");
    const std::string fileName = AppSteps::InstallerName(_appStatusObject->appInfoDataObject, appName);
    std::string bundleId = _appStatusObject->appInfoDataObject->GetBundleId(appName);
    std::string version = _appStatusObject->appInfoDataObject->GetVersion(appName);
    if (AppSteps::IsStandaloneHeadset(headsetName)) {
        Install(this, fileName, bundleId, version);
    } else {
        InstallAppDelayed(this, fileName, std::move(bundleId), std::move(version));
    }
    const Deadline deadline(InstallLimitSeconds);
    while (deadline.IsAhead() && !isInstallFinish) co_await RealSeconds(PollSeconds);
}

Async<> SimulationInstallOperation::InstallAppDelayed(Ref<SimulationInstallOperation> operation, std::string fileName,
                                                      std::string bundleId, std::string version) {
    Log::Info("[ZelvoHubXR] InstallAppDelayed");
    co_await RealSeconds(AppSteps::InstallDelaySeconds);
    if (operation) operation->isInstallFinish = false;
    Install(operation, fileName, bundleId, version);
}

void SimulationInstallOperation::Install(Ref<SimulationInstallOperation> operation, const std::string& fileName,
                                         const std::string& bundleId, const std::string& version) {
    // An installer that did not install is removed, so that the screen offers to download it again.
    AppExecutorRetriever::GetAppInstaller()->Install(fileName, bundleId, version,
                                                     [operation, fileName](bool succeeded) {
                                                         if (!succeeded) InstallerFiles::DeleteFailed(fileName);
                                                         if (operation) operation->isInstallFinish = true;
                                                     });
}

OwnedAsync<> SimulationUninstallOperation::UninstallApp(std::string appName, std::string) const {
    AppExecutorRetriever::GetAppInstaller()->Uninstall(appName, _appStatusObject->appInfoDataObject, {});
    const Deadline deadline(UninstallLimitSeconds);
    while (deadline.IsAhead() && _appStatusObject->IsAppInstalled(appName)) co_await RealSeconds(PollSeconds);
}

void SimulationExecuteOperation::ExecuteApp(const std::string& appName, bool isTraining) const {
    AppSteps::NoteLaunch();
    AppExecutorRetriever::GetAppExecutor()->Execute(appName, _appStatusObject->appInfoDataObject, isTraining);
}

SimulationManagementService::SimulationManagementService(
    Ref<AppStatusObject> appStatusObject, std::string currentHeadsetInfo,
    SimulationDownloadOperation::ProgressCallback downloadProgressChangeCallback)
    : _currentHeadsetInfo(std::move(currentHeadsetInfo)),
      _simulationDownloadOperation(appStatusObject, std::move(downloadProgressChangeCallback)),
      _simulationInstallOperation(appStatusObject),
      _simulationUninstallOperation(appStatusObject),
      _simulationExecuteOperation(appStatusObject) {}

Async<bool> SimulationManagementService::IsInternetConnectionAvailable() {
    return AppSteps::IsInternetConnectionAvailable();
}

Async<bool> SimulationManagementService::DownloadApp(std::string appName) {
    return _simulationDownloadOperation.DownloadApp(std::move(appName));
}

void SimulationManagementService::CancelDownload(const std::string& appName) const {
    _simulationDownloadOperation.CancelDownload(appName);
}

Async<> SimulationManagementService::InstallApp(std::string appName) {
    return _simulationInstallOperation.InstallApp(std::move(appName), _currentHeadsetInfo);
}

Async<> SimulationManagementService::UninstallApp(std::string appName) const {
    return _simulationUninstallOperation.UninstallApp(std::move(appName), _currentHeadsetInfo);
}

void SimulationManagementService::ExecuteApp(const std::string& appName, bool isTraining) const {
    _simulationExecuteOperation.ExecuteApp(appName, isTraining);
}

} // namespace Zelvo::Hub
