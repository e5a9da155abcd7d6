#pragma once

#include "hub/simulations/SimulationManagementService.h"
#include "hub/simulations/SimulationStateManager.h"

#include <set>

namespace Zelvo::Hub {

class SimulationView;

/// Runs the screen of the selected simulation, in both its views. After everything that it does it asks the device
/// again, so the buttons follow the device and not what an operation reported.
///
/// It must have started before the catalogue is loaded. Until then, and without a selection, nothing is classified.
/// While a simulation is downloaded or installed, it is neither downloaded nor installed a second time: its screen
/// shows the download with its progress whenever it is opened, and the headset view's glasses-out popup covers the
/// install. A download ends with the controller, at a logout for instance, so that it can begin afresh on the next
/// screen. On a consumer headset an install ends here when the system's installer has opened, so a scene should call
/// UpdateSimulationState and RefreshButtons when the focus returns.
class SimulationsController : public Component {
public:
    static void Describe(Type<SimulationsController>& type);

    /// Selects the simulation and shows its screen. The flag says where "back" leads.
    void SimulationSelectedToDetails(std::shared_ptr<AppStatus> appStatus, bool selectedDetailsFromPlatformView);
    /// Only selects it.
    void SetAppStatus(std::shared_ptr<AppStatus> appStatus) { _currentAppStatus = std::move(appStatus); }
    SimulationState CurrentSimulationState() const { return _currentSimulationState; }
    void UpdateSimulationState();
    void RefreshButtons();

    /// Goes by the state of the selected simulation: launches, or offers an update first, or does nothing.
    void TryOpenSimulation(const std::string& appName);
    /// Needs the asset "TrainingMode/IsTraining".
    void OpenSimulation(const std::string& appName);
    /// Installs too.
    OwnedAsync<> TryDownload(std::string appName);
    /// Downloads first, if need be.
    OwnedAsync<> TryInstall(std::string appName);
    Async<> TryUpdate(std::string appName);
    OwnedAsync<> TryUninstall(std::string appName);
    void FinishUninstall() { Reclassify(); }
    /// From 0 to 100.
    void UpdateDownloadProgressBar(float progress);

    // What the views' toggles call.
    void BackToggleClick();
    void StartToggleClick();
    void DownloadToggleClick();
    void CancelDownloadToggleClick();
    void InstallToggleClick();
    void UninstallToggleClick();
    void ContextMenuToggleClicked(const std::string& appName);
    void UpdatePopupStartToggleClick();
    void UpdatePopupUpdateToggleClick();
    void UpdatePopupCloseToggleClick();
    void ConnectionNeededForDownloadPopupCloseToggleClick();
    void UninstallPopupAcceptToggleClick();
    void UninstallPopupCloseToggleClick();
    void ObsolescenceCloseToggleClick();

    /// Follows a selection and every verb, for whatever else shows the state of the device, such as the version.
    SceneEvent<> OnButtonsRefreshed;

protected:
    void OnStart() override;
    /// Ends the downloads that run, and removes what they have fetched: nothing would install them or show them.
    void OnDestroy() override;

private:
    void HandleProductsLoaded();
    /// Shows only the selected simulation's progress.
    void HandleDownloadProgress(const std::string& appName, float progress);
    void Reclassify();
    /// Keeps the download's progress while it runs.
    OwnedAsync<bool> Download(std::string appName);
    /// Only while it is that download's: a cancelled download may end after the next one has begun.
    void ForgetDownload(const std::string& appName, int number);
    /// Its download or install runs.
    bool IsBusy(const std::string& appName) const;
    /// The service works past the application's state machine, which the library's buttons follow.
    void Reconcile(const std::string& appName);
    /// Throws before the start.
    SimulationManagementService& Service() { return _simulationManagementService.value(); }
    bool IsDownloaded(const std::string& appName) const;
    template <class Method, class... Args>
    void OnBothViews(Method method, const Args&... args);

    Ref<SimulationView> simulationViewPC, simulationViewVR; ///< Either may be left out.
    Ref<AppInfoDataObject> appInfoDataObject;
    Ref<AppStatusObject> appStatusObject;
    Ref<StringVariable> simulationSelectedName; ///< Gets the name of the simulation whose screen is shown.
    /// Read at the start. With any text but "pico", "quest" and "focus", an install begins a second late.
    Ref<StringVariable> currentHeadsetInfo;
    Ref<BoolVariable> IsOnlineSession; ///< While false, a download only shows the connection popup.

    std::optional<SimulationStateManager> _simulationStateManager;
    std::optional<SimulationManagementService> _simulationManagementService;
    std::optional<SimulationAvailabilityProvider> _simulationAvailabilityProvider;
    std::shared_ptr<AppStatus> _currentAppStatus;
    SimulationState _currentSimulationState = SimulationState::NoEvaluated;
    bool _selectedDetailsFromPlatformView = false;
    /// A download that runs and has not been cancelled.
    struct RunningDownload {
        int number;     ///< Of the downloads begun.
        float progress; ///< From 0 to 100.
    };
    std::map<std::string, RunningDownload, std::less<>> _runningDownloads;
    int _downloadsBegun = 0;
    std::set<std::string, std::less<>> _installing; ///< From the start of TryInstall to its end.
};

/// Marks an object of the simulation screen. It does nothing.
class SimulationsDataManager : public Component {};

} // namespace Zelvo::Hub
