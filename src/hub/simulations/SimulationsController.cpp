/*
 * Carries out the downloads, installs, launches and removals of simulations and keeps two views in
 * step with the device. A click handler hands the selected simulation's name to an operation,
 * which awaits the service and then has the state read again and the buttons redrawn. Two records
 * stand beside that state: _runningDownloads, which makes RefreshButtons show progress instead,
 * and _installing; together they decide whether a name is busy. Because the selection can change
 * during a wait, an operation keeps the name it was given, while the redrawing goes by the
 * selection of that moment.
 */
#include "hub/simulations/SimulationsController.h"

#include "hub/simulations/SimulationView.h"
#include "hub/status/AppSteps.h"

namespace Zelvo::Hub {

void SimulationsController::Describe(Type<SimulationsController>& type) {
    using Self = SimulationsController;
    type.Field("simulationViewPC", &Self::simulationViewPC)
        .Field("simulationViewVR", &Self::simulationViewVR)
        .Field("appInfoDataObject", &Self::appInfoDataObject)
        .Field("appStatusObject", &Self::appStatusObject)
        .Field("simulationSelectedName", &Self::simulationSelectedName)
        .Field("currentHeadsetInfo", &Self::currentHeadsetInfo)
        .Field("IsOnlineSession", &Self::IsOnlineSession)
        .Field("OnButtonsRefreshed", &Self::OnButtonsRefreshed)
        .Operation("UpdateSimulationState", &Self::UpdateSimulationState)
        .Operation("RefreshButtons", &Self::RefreshButtons)
        .Operation("TryOpenSimulation", &Self::TryOpenSimulation)
        .Operation("OpenSimulation", &Self::OpenSimulation)
        .Operation("TryDownload", &Self::TryDownload)
        .Operation("TryInstall", &Self::TryInstall)
        .Operation("TryUpdate", &Self::TryUpdate)
        .Operation("TryUninstall", &Self::TryUninstall)
        .Operation("FinishUninstall", &Self::FinishUninstall)
        .Operation("BackToggleClick", &Self::BackToggleClick)
        .Operation("StartToggleClick", &Self::StartToggleClick)
        .Operation("DownloadToggleClick", &Self::DownloadToggleClick)
        .Operation("CancelDownloadToggleClick", &Self::CancelDownloadToggleClick)
        .Operation("InstallToggleClick", &Self::InstallToggleClick)
        .Operation("UninstallToggleClick", &Self::UninstallToggleClick)
        .Operation("ContextMenuToggleClicked", &Self::ContextMenuToggleClicked)
        .Operation("UpdatePopupStartToggleClick", &Self::UpdatePopupStartToggleClick)
        .Operation("UpdatePopupUpdateToggleClick", &Self::UpdatePopupUpdateToggleClick)
        .Operation("UpdatePopupCloseToggleClick", &Self::UpdatePopupCloseToggleClick)
        .Operation("ConnectionNeededForDownloadPopupCloseToggleClick",
                   &Self::ConnectionNeededForDownloadPopupCloseToggleClick)
        .Operation("UninstallPopupAcceptToggleClick", &Self::UninstallPopupAcceptToggleClick)
        .Operation("UninstallPopupCloseToggleClick", &Self::UninstallPopupCloseToggleClick)
        .Operation("ObsolescenceCloseToggleClick", &Self::ObsolescenceCloseToggleClick);
}

// The arguments are passed on as they are and not moved, because the second view needs them as
// well.
template <class Method, class... Args>
void SimulationsController::OnBothViews(Method method, const Args&... args) {
    for (const Ref<SimulationView>& view : {simulationViewPC, simulationViewVR}) {
        if (view) std::invoke(method, *view, args...);
    }
}

void SimulationsController::OnStart() {
    OnBothViews(&SimulationView::Init, Ref(this));
    _simulationManagementService.emplace(
        appStatusObject, currentHeadsetInfo->Text(),
        Callback<std::string, float>(this, &SimulationsController::HandleDownloadProgress));
    _simulationAvailabilityProvider.emplace(appInfoDataObject);
    AppInfoDataObject::OnProductsLoaded().Add(this, &SimulationsController::HandleProductsLoaded);
}

void SimulationsController::OnDestroy() {
    // Service() throws if OnStart has not run, so a controller that never started leaves here.
    if (!_simulationManagementService) return;
    for (const auto& [appName, download] : _runningDownloads) Service().CancelDownload(appName);
    _runningDownloads.clear();
}

void SimulationsController::HandleProductsLoaded() {
    // Another load of the catalogue replaces the manager. The call to value() throws unless
    // OnStart has made the provider.
    _simulationStateManager.emplace(currentHeadsetInfo->Text(), appInfoDataObject,
                                    _simulationAvailabilityProvider.value());
}

void SimulationsController::SimulationSelectedToDetails(std::shared_ptr<AppStatus> appStatus,
                                                        bool selectedDetailsFromPlatformView) {
    if (!appStatus) return;
    _currentAppStatus = appStatus;
    _selectedDetailsFromPlatformView = selectedDetailsFromPlatformView;
    // Has to come before RefreshButtons, which goes by _currentSimulationState; until this call
    // that may still belong to the previous selection.
    UpdateSimulationState();
    simulationSelectedName->SetValue(appStatus->appName);
    RefreshButtons();
    OnBothViews(&SimulationView::ShowSimulationView);
}

void SimulationsController::UpdateSimulationState() {
    // Returning here leaves the last state in place, which is NoEvaluated until a first
    // classification.
    if (!_currentAppStatus || !_simulationStateManager) return;
    _currentSimulationState = _simulationStateManager->GetSimulationState(_currentAppStatus->appName);
    Reconcile(_currentAppStatus->appName);
}

void SimulationsController::RefreshButtons() {
    using enum SimulationState;
    // A running download outranks the classified state, which is not looked at in this branch. The
    // stored progress is shown at once, so a screen reopened at 40 starts from 40 without waiting
    // for the next report.
    if (const auto download =
            _currentAppStatus ? _runningDownloads.find(_currentAppStatus->appName) : _runningDownloads.end();
        download != _runningDownloads.end()) {
        OnBothViews(&SimulationView::SetButtonsDownliadingState);
        UpdateDownloadProgressBar(download->second.progress);
        OnButtonsRefreshed.Invoke();
        return;
    }
    switch (_currentSimulationState) {
    case NoInstalled: OnBothViews(&SimulationView::SetButtonsNoInstalledState); break;
    case Downloaded: OnBothViews(&SimulationView::SetButtonsDownloadedState); break;
    // These three draw the same buttons; what sets them apart is how TryOpenSimulation answers the
    // start button.
    case Installed:
    case Updateable:
    case BlockByStandaloneEvangelist: OnBothViews(&SimulationView::SetButtonsInstalledState); break;
    // The buttons stay as they were, and OnButtonsRefreshed is not raised.
    case NoEvaluated:
    case Unknown: return;
    }
    OnButtonsRefreshed.Invoke();
}

void SimulationsController::Reclassify() {
    UpdateSimulationState();
    RefreshButtons();
}

void SimulationsController::Reconcile(const std::string& appName) {
    if (const auto status = appStatusObject->GetCurrentAppStatus(appName)) status->GetAppContext().UpdateState(appName);
}

bool SimulationsController::IsBusy(const std::string& appName) const {
    return _runningDownloads.contains(appName) || _installing.contains(appName);
}

OwnedAsync<bool> SimulationsController::Download(std::string appName) {
    // The number tells two downloads of one name apart. Say download 1 is cancelled and download 2
    // begins before 1 has ended: the entry now holds 2, so when 1 ends, ForgetDownload compares 2
    // with 1 and leaves the entry. Going by the name alone, it would drop the progress of the
    // download that still runs.
    const int number = ++_downloadsBegun;
    _runningDownloads.insert_or_assign(appName, RunningDownload{number, 0.0f});
    bool isDownloaded = false;
    try {
        isDownloaded = co_await Service().DownloadApp(appName);
    } catch (...) {
        // Without this a failed download would leave its entry behind, and IsBusy would go on
        // refusing the name.
        ForgetDownload(appName, number);
        throw;
    }
    ForgetDownload(appName, number);
    co_return isDownloaded;
}

void SimulationsController::ForgetDownload(const std::string& appName, int number) {
    if (const auto download = _runningDownloads.find(appName);
        download != _runningDownloads.end() && download->second.number == number) {
        _runningDownloads.erase(download);
    }
}

bool SimulationsController::IsDownloaded(const std::string& appName) const {
    return _simulationAvailabilityProvider.value().IsAppDownloaded(appName);
}

void SimulationsController::TryOpenSimulation(const std::string& appName) {
    using enum SimulationState;
    // The state read here is that of the selected simulation, so a caller should pass its name, as
    // StartToggleClick does.
    UpdateSimulationState();
    if (IsBusy(appName) && _currentAppStatus && _currentAppStatus->appName == appName) {
        // Not offered again, as from the library: its screen shows how far it has got.
        SimulationSelectedToDetails(_currentAppStatus, false);
        return;
    }
    switch (_currentSimulationState) {
    case Installed: OpenSimulation(appName); break;
    case Updateable: OnBothViews(&SimulationView::ShowUpdatePopup); break;
    case BlockByStandaloneEvangelist: OnBothViews(&SimulationView::ShowObsolescencePopup); break;
    // Not installed, merely downloaded or not classified: there is nothing to launch.
    default: break;
    }
}

void SimulationsController::OpenSimulation(const std::string& appName) {
    // The condition tests whether there is a value, not the value itself: false still launches,
    // and an empty result launches nothing.
    if (const std::optional<bool> isTraining = AppSteps::IsTraining()) Service().ExecuteApp(appName, *isTraining);
}

// The name is taken by value because the coroutine goes on after its caller has returned, when the
// selection it came from may have changed.
OwnedAsync<> SimulationsController::TryDownload(std::string appName) {
    if (!IsOnlineSession->Value()) {
        OnBothViews(&SimulationView::ShowConnectionNeededForDownloadPopup);
        co_return;
    }
    if (IsBusy(appName)) {
        RefreshButtons();
        co_return;
    }
    OnBothViews(&SimulationView::SetButtonsDownliadingState);
    // The download has no entry yet, so this just sets the bar to 0, and does that if appName is
    // the selected simulation.
    HandleDownloadProgress(appName, 0);
    const bool isDownloaded = co_await Download(appName);
    // Download has dropped its entry by now, so the buttons can follow the device again, whether
    // it returned true or false.
    Reclassify();
    if (isDownloaded) co_await TryInstall(appName);
}

OwnedAsync<> SimulationsController::TryInstall(std::string appName) {
    if (IsBusy(appName)) co_return;
    // Entered before the first wait, so that IsBusy turns away a second click during the download
    // or the install.
    _installing.insert(appName);
    try {
        // Calls Download and not TryDownload, which would find the name in _installing and return
        // without fetching anything.
        if (!IsDownloaded(appName) && !co_await Download(appName)) {
            // The name has to be taken out on each way out of this method, or IsBusy would keep
            // refusing it.
            _installing.erase(appName);
            co_return;
        }
        if (simulationViewVR) simulationViewVR->ShowUpdateGlassesOutPopup();
        co_await Service().InstallApp(appName);
    } catch (...) {
        _installing.erase(appName);
        throw;
    }
    _installing.erase(appName);
    if (simulationViewVR) simulationViewVR->HideUpdateGlassesOutPopup();
    Reclassify();
}

Async<> SimulationsController::TryUpdate(std::string appName) {
    // An installer that is already there is installed without a new download. Otherwise
    // TryDownload fetches it, provided the session is online, and then installs it.
    return IsDownloaded(appName) ? TryInstall(appName) : TryDownload(appName);
}

OwnedAsync<> SimulationsController::TryUninstall(std::string appName) {
    co_await Service().UninstallApp(appName);
    // Done by name, as the selection may have moved on during the removal, and FinishUninstall
    // reconciles just the selected simulation.
    Reconcile(appName);
    FinishUninstall();
}

void SimulationsController::UpdateDownloadProgressBar(float progress) {
    OnBothViews(&SimulationView::HandleDownloadProgressChanged, progress);
}

void SimulationsController::HandleDownloadProgress(const std::string& appName, float progress) {
    // Looks the entry up without creating one: a late report after a cancel would otherwise make
    // the name busy again. Progress is also kept for a simulation that is not on screen: with A at
    // 40 while B is selected, 40 is stored for A and the bar is left alone.
    if (const auto download = _runningDownloads.find(appName); download != _runningDownloads.end()) {
        download->second.progress = progress;
    }
    if (_currentAppStatus && _currentAppStatus->appName == appName) UpdateDownloadProgressBar(progress);
}

void SimulationsController::BackToggleClick() {
    OnBothViews(_selectedDetailsFromPlatformView ? &SimulationView::ShowPlatformView
                                                 : &SimulationView::ShowLibraryView);
}

void SimulationsController::StartToggleClick() {
    if (_currentAppStatus) TryOpenSimulation(_currentAppStatus->appName);
}

void SimulationsController::DownloadToggleClick() {
    if (_currentAppStatus) TryDownload(_currentAppStatus->appName);
}

void SimulationsController::CancelDownloadToggleClick() {
    const std::string appName = _currentAppStatus ? _currentAppStatus->appName : "";
    Service().CancelDownload(appName);
    // Has to go before Reclassify: while the entry exists, RefreshButtons would bring the
    // downloading buttons back. When the coroutine ends later, ForgetDownload finds no entry with
    // its number and does nothing.
    _runningDownloads.erase(appName); // it ends in a moment
    Reclassify();
}

void SimulationsController::InstallToggleClick() {
    if (_currentAppStatus) TryInstall(_currentAppStatus->appName);
}

// This just asks; the removal starts in UninstallPopupAcceptToggleClick.
void SimulationsController::UninstallToggleClick() { OnBothViews(&SimulationView::ShowUninstallPopup); }

void SimulationsController::ContextMenuToggleClicked(const std::string& appName) {
    OnBothViews(&SimulationView::ShowContextMenuPopup, appName);
}

void SimulationsController::UpdatePopupStartToggleClick() {
    UpdatePopupCloseToggleClick();
    // Launches directly, since TryOpenSimulation would find the state Updateable and show the same
    // popup again.
    if (_currentAppStatus) OpenSimulation(_currentAppStatus->appName);
}

void SimulationsController::UpdatePopupUpdateToggleClick() {
    UpdatePopupCloseToggleClick();
    if (_currentAppStatus) TryUpdate(_currentAppStatus->appName);
}

void SimulationsController::UpdatePopupCloseToggleClick() { OnBothViews(&SimulationView::HideUpdatePopup); }

void SimulationsController::ConnectionNeededForDownloadPopupCloseToggleClick() {
    OnBothViews(&SimulationView::HideConnectionNeededForDownloadPopup);
}

void SimulationsController::UninstallPopupAcceptToggleClick() {
    UninstallPopupCloseToggleClick();
    if (_currentAppStatus) TryUninstall(_currentAppStatus->appName);
}

void SimulationsController::UninstallPopupCloseToggleClick() { OnBothViews(&SimulationView::HideUninstallPopup); }

void SimulationsController::ObsolescenceCloseToggleClick() { OnBothViews(&SimulationView::HideObsolescencePopup); }

} // namespace Zelvo::Hub
