/*
 * Drives the buttons of a simulation's page from the state of the application named in
 * simulationViewApp. Opening the page watches that application's status, listens to clicks and
 * starts a periodic refresh; closing it ends these and hides the action buttons. Status events,
 * focus events and the routine all lead to RefreshActions, which picks the buttons for a state,
 * and on to UpdateButtonState, which decides which of them can be pressed. The blocking conditions
 * go straight to that last step, as they change no visibility.
 */
#include "hub/simulations/SimulationViewActions.h"

#include "hub/platform/ApplicationFocusController.h"
#include "hub/simulations/CustomAppActions.h"
#include "hub/status/AppStates.h"
#include "hub/widgets/Controls.h"

namespace Zelvo::Hub {
namespace {

// The wait between two passes of the status routine. A change that raises no event can take about
// this long to show.
constexpr double RefreshSeconds = 10;

// A condition that was left out counts as not satisfied, so it blocks nothing.
bool IsSatisfied(Ref<MultipleCondition> condition) { return condition && condition->IsSatisfied(); }

void SetInteractable(Ref<Toggle> toggle, bool isInteractable) {
    if (toggle) toggle->SetInteractable(isInteractable);
}

} // namespace

void SimulationViewActions::Describe(Type<SimulationViewActions>& type) {
    using Self = SimulationViewActions;
    type.Field("startButton", &Self::startButton)
        .Field("updatePopupStartToggle", &Self::updatePopupStartToggle)
        .Field("updatePopupUpdateToggle", &Self::updatePopupUpdateToggle)
        .Field("showUpdatePopup", &Self::showUpdatePopup)
        .Field("handTrackingRequiredToggle", &Self::handTrackingRequiredToggle)
        .Field("controllersRequiredToggle", &Self::controllersRequiredToggle)
        .Field("downloadButton", &Self::downloadButton)
        .Field("installButton", &Self::installButton)
        .Field("showUninstallPopup", &Self::showUninstallPopup)
        .Field("confirmUninstallToggle", &Self::confirmUninstallToggle)
        .Field("backButton", &Self::backButton)
        .Field("cancelDownloadObject", &Self::cancelDownloadObject)
        .Field("downloadProgressImage", &Self::downloadProgressImage)
        .Field("simulationViewApp", &Self::simulationViewApp)
        .Field("appStatusObject", &Self::appStatusObject)
        .Field("originalViewVariable", &Self::originalViewVariable)
        .Field("updatePopupVisibleVariable", &Self::updatePopupVisibleVariable)
        .Field("uninstallPopupVisibleVariable", &Self::uninstallPopupVisibleVariable)
        .Field("requiredHandtrackingPopupVisibleVariable", &Self::requiredHandtrackingPopupVisibleVariable)
        .Field("requiredControllersPopupVisibleVariable", &Self::requiredControllersPopupVisibleVariable)
        .Field("isObsolescenceMessagePopupVisible", &Self::isObsolescenceMessagePopupVisible)
        .Field("areControllersActiveVariable", &Self::areControllersActiveVariable)
        .Field("isAppManagementBlocked", &Self::isAppManagementBlocked)
        .Field("isAppExecBlocked", &Self::isAppExecBlocked)
        .Field("OnAppStatusChanged", &Self::OnAppStatusChanged)
        .Field("requiredHandtrackingAppsList", &Self::requiredHandtrackingAppsList)
        .Field("simulationsAvailablesOnStandalone", &Self::simulationsAvailablesOnStandalone)
        .Operation("HandleViewActiveStateIs", &Self::HandleViewActiveStateIs)
        .Operation("StartClickAction", &Self::StartClickAction)
        .Operation("ClickAction", &Self::ClickAction)
        .Operation("UpdateOpenAction", &Self::UpdateOpenAction)
        .Operation("UpdateAction", &Self::UpdateAction)
        .Operation("UninstallAction", &Self::UninstallAction)
        .Operation("ShowUninstallPopup", &Self::ShowUninstallPopup)
        .Operation("ShowUpdatePopup", &Self::ShowUpdatePopup)
        .Operation("ShowRequiredHandTrackingPopup", &Self::ShowRequiredHandTrackingPopup)
        .Operation("ShowRequiredControllersPopup", &Self::ShowRequiredControllersPopup)
        .Operation("GetBackToOriginalView", &Self::GetBackToOriginalView);
}

void SimulationViewActions::OnEnable() {
    // A null state matches no branch, so the action buttons stay hidden until the view becomes
    // active.
    RefreshActions(nullptr);
    ListenToConditions(true);
}

void SimulationViewActions::OnDisable() {
    ListenToClicks(false);
    ListenToConditions(false);
}

void SimulationViewActions::HandleViewActiveStateIs(bool active) {
    // Brings the status up to date first, since Open looks it up by the same name right after.
    appStatusObject->UpdateAppStatus(simulationViewApp->Text());
    // Has to precede Open, which overwrites _watchedStatus: the handlers on the former status
    // could then no longer be removed, and a view opened twice would be refreshed by two statuses.
    StopWatching();
    active ? Open() : Close();
    for (const auto& custom : GetComponents<CustomAppSimulationViewActions>()) custom->HandleViewActiveStateIs(active);
}

void SimulationViewActions::Open() {
    _updateStatusRoutine = StartRoutine(C_UpdateStatusRoutine());
    _watchedStatus = ShownStatus();
    if (_watchedStatus) {
        _watchedStatus->OnStatusChanged.Add(this, &SimulationViewActions::HandleStatusChanged);
        _watchedStatus->OnDownloadProgressChanged.Add(this, &SimulationViewActions::HandleDownloadProgressChanged);
    }
    ApplicationFocusController::ApplicationFocusEvent().Add({this, &SimulationViewActions::RefreshShownState});
    // The events tell only of later changes, so the current state is read once here.
    RefreshShownState();
    SetShown(backButton, true);
    ListenToClicks(true);
}

void SimulationViewActions::Close() {
    SetShown(backButton, false);
    ListenToClicks(false);
    RefreshActions(nullptr);
}

void SimulationViewActions::StopWatching() {
    _updateStatusRoutine.Stop();
    // Unsubscribes from the very status that Open subscribed to, even if the shown application has
    // changed since. The member is emptied in the same step, so a second call finds nothing to
    // remove.
    if (const auto status = std::exchange(_watchedStatus, nullptr)) {
        status->OnStatusChanged.Remove(this, &SimulationViewActions::HandleStatusChanged);
        status->OnDownloadProgressChanged.Remove(this, &SimulationViewActions::HandleDownloadProgressChanged);
    }
    ApplicationFocusController::ApplicationFocusEvent().Remove({this, &SimulationViewActions::RefreshShownState});
}

Routine SimulationViewActions::C_UpdateStatusRoutine() {
    while (true) {
        // Looked up anew on each pass, so the routine follows a change of the shown name. The
        // pointer goes out of scope before the wait, so the routine does not keep the status alive
        // meanwhile.
        if (const auto status = ShownStatus()) {
            status->GetAppContext().UpdateState(status->appName);
            appStatusObject->UpdateAppStatus(status->appName);
        }
        RefreshShownState();
        co_await Seconds(RefreshSeconds);
    }
}

void SimulationViewActions::ListenToClicks(bool listens) {
    using Self = SimulationViewActions;
    // Inactive children are searched as well, because cancelDownloadObject is hidden unless a
    // download is running, and its toggle would otherwise not be found.
    const Ref<Toggle> cancelToggle =
        cancelDownloadObject ? cancelDownloadObject->GetComponentInChildren<Toggle>(Include::Inactive) : nullptr;
    // One table serves subscribing and unsubscribing, so a toggle added here is handled in both.
    // Cancel, download and install share ClickAction, which is not told which of them was pressed.
    const std::pair<Ref<Toggle>, void (Self::*)()> clicks[] = {
        {startButton, &Self::StartClickAction},
        {showUpdatePopup, &Self::ShowUpdatePopup},
        {updatePopupStartToggle, &Self::UpdateOpenAction},
        {updatePopupUpdateToggle, &Self::UpdateAction},
        {showUninstallPopup, &Self::ShowUninstallPopup},
        {confirmUninstallToggle, &Self::UninstallAction},
        {cancelToggle, &Self::ClickAction},
        {downloadButton, &Self::ClickAction},
        {installButton, &Self::ClickAction},
        {backButton, &Self::GetBackToOriginalView},
        {handTrackingRequiredToggle, &Self::ShowRequiredHandTrackingPopup},
        {controllersRequiredToggle, &Self::ShowRequiredControllersPopup},
    };
    for (const auto& [toggle, action] : clicks) SetClickListening(toggle, {this, action}, listens);
    if (areControllersActiveVariable) {
        SetListening(areControllersActiveVariable->OnValueChanged, {this, &Self::HandleControllersActiveChanged},
                     listens);
    }
}

void SimulationViewActions::ListenToConditions(bool listens) {
    const Callback<> update(this, &SimulationViewActions::UpdateButtonState);
    for (const Ref<MultipleCondition>& condition : {isAppManagementBlocked, isAppExecBlocked}) {
        if (!condition) continue;
        // Both directions lead to the same update, which reads the conditions itself instead of
        // being told what changed.
        SetListening(condition->OnConditionSatistied, update, listens);
        SetListening(condition->OnConditionUnsatisfied, update, listens);
    }
}

void SimulationViewActions::HandleStatusChanged(Ref<IAppState> state) {
    // The buttons are set before the event is raised, so its listeners find them already matching
    // the new state.
    RefreshActions(state);
    if (OnAppStatusChanged) OnAppStatusChanged->Raise(this);
}

void SimulationViewActions::HandleDownloadProgressChanged(float progress) {
    if (downloadProgressImage) downloadProgressImage->SetFillAmount(progress / 100);
}

void SimulationViewActions::RefreshShownState() {
    const auto status = ShownStatus();
    RefreshActions(status ? status->GetAppContext().GetCurrentState().get() : nullptr);
}

// Goes by the type of the state. Any state other than the four tested, and null, hides all the
// action buttons.
void SimulationViewActions::RefreshActions(Ref<IAppState> state) {
    if (state.As<EmptyState>()) {
        ChangeActionButtonStates({.download = true});
    } else if (state.As<DownloadingState>()) {
        // The download button stays shown during a download, but UpdateButtonState keeps it from
        // being pressed.
        ChangeActionButtonStates({.download = true, .showDownloadProgress = true});
    } else if (state.As<DownloadedState>()) {
        ChangeActionButtonStates({.install = true});
    } else if (state.As<InstalledState>()) {
        // Start and update exclude each other: with an update waiting, start is hidden and
        // showUpdatePopup is shown instead. Uninstalling is offered either way.
        const bool hasUpdate = appStatusObject->IsUpdateAvailableForApp(simulationViewApp->Text());
        ChangeActionButtonStates({.start = !hasUpdate, .showUpdate = hasUpdate, .uninstall = true});
    } else {
        ChangeActionButtonStates({});
    }
}

void SimulationViewActions::ChangeActionButtonStates(Buttons shown) {
    SetShown(startButton, shown.start);
    SetShown(showUpdatePopup, shown.showUpdate);
    SetShown(downloadButton, shown.download);
    SetShown(installButton, shown.install);
    SetShown(showUninstallPopup, shown.uninstall);
    SetShown(cancelDownloadObject, shown.showDownloadProgress);
    SetShown(handTrackingRequiredToggle, shown.handtrackingRequired);
    SetShown(controllersRequiredToggle, shown.controllersRequired);
    // Remembered because a condition can change later and call UpdateButtonState without a Buttons
    // value. It has to be set before the call below, which reads it.
    _showsDownloadProgress = shown.showDownloadProgress;
    UpdateButtonState();
}

// Changes whether buttons respond, not whether they are shown. With just isAppExecBlocked
// satisfied, start is disabled while update, download and install are not held back by it; with
// isAppManagementBlocked satisfied, all four are disabled.
void SimulationViewActions::UpdateButtonState() {
    const bool mayManage = !IsSatisfied(isAppManagementBlocked);
    SetInteractable(startButton, mayManage && !IsSatisfied(isAppExecBlocked));
    SetInteractable(showUpdatePopup, mayManage);
    SetInteractable(downloadButton, mayManage && !_showsDownloadProgress);
    SetInteractable(installButton, mayManage);
}

void SimulationViewActions::StartClickAction() {
    IsAvailableOnHeadset() ? ClickAction() : isObsolescenceMessagePopupVisible->SetValue(true);
}

// The same test as for start chooses which variable to set, so an unavailable simulation gets the
// obsolescence message and no offer to update.
void SimulationViewActions::ShowUpdatePopup() {
    (IsAvailableOnHeadset() ? updatePopupVisibleVariable : isObsolescenceMessagePopupVisible)->SetValue(true);
}

// Looked up by the shown name at each call. The result can be empty, so callers test it before
// use.
std::shared_ptr<AppStatus> SimulationViewActions::ShownStatus() const {
    return appStatusObject->GetCurrentAppStatus(simulationViewApp->Text());
}

bool SimulationViewActions::IsAvailableOnHeadset() const {
    return simulationsAvailablesOnStandalone->GetValue(simulationViewApp->Text(), true);
}

// Takes the AppContext operation as a member pointer and does nothing without a status. The local
// shared pointer keeps the status alive until the operation returns, even if that replaces the
// current one.
void SimulationViewActions::Run(void (AppContext::*operation)()) const {
    if (const auto status = ShownStatus()) std::invoke(operation, status->GetAppContext());
}

} // namespace Zelvo::Hub
