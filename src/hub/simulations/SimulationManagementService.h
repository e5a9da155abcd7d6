#pragma once

#include "hub/status/AppStatusObject.h"

namespace Zelvo::Hub {

/// Fetches installers: one at a time for each simulation, and several simulations' at once.
class SimulationDownloadOperation {
public:
    /// The simulation's name, and its download's progress from 0 to 100, on the main thread.
    using ProgressCallback = std::function<void(const std::string& appName, float percent)>;

    SimulationDownloadOperation(Ref<AppStatusObject> appStatusObject, ProgressCallback onProgress)
        : _appStatusObject(appStatusObject), _onProgress(std::move(onProgress)) {}

    /// False when it failed or was cancelled.
    Async<bool> DownloadApp(std::string appName);
    /// The simulation's own download, if one runs.
    void CancelDownload(const std::string& appName) const;

private:
    Ref<AppStatusObject> _appStatusObject;
    ProgressCallback _onProgress;
    /// By simulation, from its first download on, so that a cancel and the progress stay with their simulation.
    std::map<std::string, FileLoader, std::less<>> _fileLoaders;
};

/// Starts an installer, and waits until it answers. A consumer headset's answers as soon as it has been opened.
class SimulationInstallOperation : public Tracked {
public:
    explicit SimulationInstallOperation(Ref<AppStatusObject> appStatusObject) : _appStatusObject(appStatusObject) {}

    OwnedAsync<> InstallApp(std::string appName, std::string headsetName);

private:
    // These two install also when the operation is gone.
    static Async<> InstallAppDelayed(Ref<SimulationInstallOperation> operation, std::string fileName,
                                     std::string bundleId, std::string version);
    static void Install(Ref<SimulationInstallOperation> operation, const std::string& fileName,
                        const std::string& bundleId, const std::string& version);

    Ref<AppStatusObject> _appStatusObject;
    bool isInstallFinish = false;
};

/// Starts an uninstaller, and waits until the application is gone.
class SimulationUninstallOperation : public Tracked {
public:
    explicit SimulationUninstallOperation(Ref<AppStatusObject> appStatusObject) : _appStatusObject(appStatusObject) {}

    OwnedAsync<> UninstallApp(std::string appName, std::string headsetName) const;

private:
    Ref<AppStatusObject> _appStatusObject;
};

/// Leaves the hub for a simulation.
class SimulationExecuteOperation {
public:
    explicit SimulationExecuteOperation(Ref<AppStatusObject> appStatusObject) : _appStatusObject(appStatusObject) {}

    void ExecuteApp(const std::string& appName, bool isTraining) const;

private:
    Ref<AppStatusObject> _appStatusObject;
};

/// What a SimulationsController can do with a simulation, as operations to await. It keeps no state of any simulation
/// and leaves their AppContexts alone: how an install or uninstall went is for the caller to ask the device.
class SimulationManagementService {
public:
    SimulationManagementService(Ref<AppStatusObject> appStatusObject, std::string currentHeadsetInfo,
                                SimulationDownloadOperation::ProgressCallback downloadProgressChangeCallback);

    /// The frames go on while it waits; see AppSteps.
    static Async<bool> IsInternetConnectionAvailable();

    Async<bool> DownloadApp(std::string appName);
    /// Cancels the simulation's download, and leaves any other's alone.
    void CancelDownload(const std::string& appName) const;
    Async<> InstallApp(std::string appName);
    Async<> UninstallApp(std::string appName) const;
    void ExecuteApp(const std::string& appName, bool isTraining) const;

private:
    std::string _currentHeadsetInfo;
    SimulationDownloadOperation _simulationDownloadOperation;
    SimulationInstallOperation _simulationInstallOperation;
    SimulationUninstallOperation _simulationUninstallOperation;
    SimulationExecuteOperation _simulationExecuteOperation;
};

} // namespace Zelvo::Hub
