/*
 * Passes clicks from toggles, library buttons and the library's context menu to a
 * SimulationsController, and shows or hides buttons and popups when told to. Init stores the
 * controller, empties the button lists and subscribes the toggles; it has to run before a click
 * arrives, since the handlers use the controller unchecked. Library and platform buttons are added
 * after that and looked up by application name. The context menu's uninstall and details clicks
 * carry no name, so they rely on the one stored when the menu was last shown.
 */
#include "hub/simulations/SimulationView.h"

#include "hub/library/AppButtons.h"
#include "hub/library/OptionsPopup.h"

namespace Zelvo::Hub {
namespace {

// Searches in order and returns the first match, or null. Empty references in the list are
// skipped. The library and platform lists share it, as their button types need only offer
// AppName().
template <class Kind>
Ref<Kind> ButtonOf(const std::string& appName, const std::vector<Ref<Kind>>& buttons) {
    for (const Ref<Kind>& button : buttons) {
        if (button && button->AppName() == appName) return button;
    }
    return nullptr;
}

} // namespace

// Binds each member to the text by which it can be found. Renaming a member leaves its string as
// it is, and a string changed here no longer matches whatever refers to it, so even a spelling
// such as SetButtonsDownliadingState has to stay in step with its users.
void SimulationView::Describe(Type<SimulationView>& type) {
    using Self = SimulationView;
    type.Field("libraryContextMenuFacade", &Self::libraryContextMenuFacade)
        .Field("platformViewVisible", &Self::platformViewVisible)
        .Field("simulationViewVisible", &Self::simulationViewVisible)
        .Field("libraryViewVisible", &Self::libraryViewVisible)
        .Field("backToggle", &Self::backToggle)
        .Field("startToggle", &Self::startToggle)
        .Field("downloadToggle", &Self::downloadToggle)
        .Field("cancelDownloadToggle", &Self::cancelDownloadToggle)
        .Field("installToggle", &Self::installToggle)
        .Field("uninstallToggle", &Self::uninstallToggle)
        .Field("cancelDownloadObject", &Self::cancelDownloadObject)
        .Field("downloadProgressImage", &Self::downloadProgressImage)
        .Field("updatePopup", &Self::updatePopup)
        .Field("connectionNeededForDownloadPopup", &Self::connectionNeededForDownloadPopup)
        .Field("uninstallPopup", &Self::uninstallPopup)
        .Field("updateGlassesOutPopup", &Self::updateGlassesOutPopup)
        .Field("obsolescencePopup", &Self::obsolescencePopup)
        .Field("updatePopupCloseToggle", &Self::updatePopupCloseToggle)
        .Field("updatePopupStartToggle", &Self::updatePopupStartToggle)
        .Field("updatePopupUpdateToggle", &Self::updatePopupUpdateToggle)
        .Field("updatePopupCancelToggle", &Self::updatePopupCancelToggle)
        .Field("connectionNeededForDownloadPopupCloseToggle", &Self::connectionNeededForDownloadPopupCloseToggle)
        .Field("connectionNeededForDownloadPopupOkToggle", &Self::connectionNeededForDownloadPopupOkToggle)
        .Field("uninstallPopupCloseToggle", &Self::uninstallPopupCloseToggle)
        .Field("uninstallPopupYesToggle", &Self::uninstallPopupYesToggle)
        .Field("uninstallPopupNoToggle", &Self::uninstallPopupNoToggle)
        .Field("obsolescencePopupCloseToggle", &Self::obsolescencePopupCloseToggle)
        .Operation("SetButtonsNoInstalledState", &Self::SetButtonsNoInstalledState)
        .Operation("SetButtonsDownliadingState", &Self::SetButtonsDownliadingState)
        .Operation("SetButtonsDownloadedState", &Self::SetButtonsDownloadedState)
        .Operation("SetButtonsInstalledState", &Self::SetButtonsInstalledState)
        .Operation("HandleDownloadProgressChanged", &Self::HandleDownloadProgressChanged)
        .Operation("ShowUpdatePopup", &Self::ShowUpdatePopup)
        .Operation("HideUpdatePopup", &Self::HideUpdatePopup)
        .Operation("ShowUninstallPopup", &Self::ShowUninstallPopup)
        .Operation("HideUninstallPopup", &Self::HideUninstallPopup)
        .Operation("ShowObsolescencePopup", &Self::ShowObsolescencePopup)
        .Operation("HideObsolescencePopup", &Self::HideObsolescencePopup)
        .Operation("ShowConnectionNeededForDownloadPopup", &Self::ShowConnectionNeededForDownloadPopup)
        .Operation("HideConnectionNeededForDownloadPopup", &Self::HideConnectionNeededForDownloadPopup)
        .Operation("ShowUpdateGlassesOutPopup", &Self::ShowUpdateGlassesOutPopup)
        .Operation("HideUpdateGlassesOutPopup", &Self::HideUpdateGlassesOutPopup)
        .Operation("ShowContextMenuPopup", &Self::ShowContextMenuPopup)
        .Operation("HideContextMenuPopup", &Self::HideContextMenuPopup)
        .Operation("HideAllPopups", &Self::HideAllPopups)
        .Operation("ShowSimulationView", &Self::ShowSimulationView)
        .Operation("ShowPlatformView", &Self::ShowPlatformView)
        .Operation("ShowLibraryView", &Self::ShowLibraryView)
        .Operation("BackToggleClick", &Self::BackToggleClick)
        .Operation("StartToggleClick", &Self::StartToggleClick)
        .Operation("DownloadToggleClick", &Self::DownloadToggleClick)
        .Operation("CancelDownloadToggleClick", &Self::CancelDownloadToggleClick)
        .Operation("InstallToggleClick", &Self::InstallToggleClick)
        .Operation("UninstallToggleClick", &Self::UninstallToggleClick)
        .Operation("UpdatePopupStartToggleClick", &Self::UpdatePopupStartToggleClick)
        .Operation("UpdatePopupUpdateToggleClick", &Self::UpdatePopupUpdateToggleClick)
        .Operation("UpdatePopupCloseToggleClick", &Self::UpdatePopupCloseToggleClick)
        .Operation("ConnectionNeededForDownloadPopupCloseToggleClick",
                   &Self::ConnectionNeededForDownloadPopupCloseToggleClick)
        .Operation("UninstallPopupAcceptToggleClick", &Self::UninstallPopupAcceptToggleClick)
        .Operation("UninstallPopupCloseToggleClick", &Self::UninstallPopupCloseToggleClick)
        .Operation("ObsolescencePopupCloseToggleClick", &Self::ObsolescencePopupCloseToggleClick)
        .Operation("ContextMenuToggleClicked", &Self::ContextMenuToggleClicked)
        .Operation("LibraryContextMenuUninstallToggleClicked", &Self::LibraryContextMenuUninstallToggleClicked)
        .Operation("LibraryContextMenuDetailsToggleClicked", &Self::LibraryContextMenuDetailsToggleClicked);
}

void SimulationView::Init(Ref<SimulationsController> controller) {
    _simulationsController = controller;
    // Buttons from an earlier start are dropped, so that a second Init does not leave old ones to
    // be found first by name. Buttons added before Init are lost as well.
    _libraryButtons.clear();
    _platformButtons.clear();
    if (libraryContextMenuFacade) libraryContextMenuFacade->Init(this);
    SubscribeToggles();
}

void SimulationView::SubscribeToggles() {
    using Self = SimulationView;
    // The toggle references are read once, when this runs, so one assigned later gets no handler.
    // Some toggles share a handler: cancel and close of the update popup both end in
    // UpdatePopupCloseToggleClick.
    const std::pair<Ref<Toggle>, void (Self::*)()> clicks[] = {
        {backToggle, &Self::BackToggleClick},
        {startToggle, &Self::StartToggleClick},
        {downloadToggle, &Self::DownloadToggleClick},
        {cancelDownloadToggle, &Self::CancelDownloadToggleClick},
        {installToggle, &Self::InstallToggleClick},
        {uninstallToggle, &Self::UninstallToggleClick},
        {updatePopupStartToggle, &Self::UpdatePopupStartToggleClick},
        {updatePopupUpdateToggle, &Self::UpdatePopupUpdateToggleClick},
        {updatePopupCancelToggle, &Self::UpdatePopupCloseToggleClick},
        {updatePopupCloseToggle, &Self::UpdatePopupCloseToggleClick},
        {connectionNeededForDownloadPopupCloseToggle, &Self::ConnectionNeededForDownloadPopupCloseToggleClick},
        {connectionNeededForDownloadPopupOkToggle, &Self::ConnectionNeededForDownloadPopupCloseToggleClick},
        {uninstallPopupYesToggle, &Self::UninstallPopupAcceptToggleClick},
        {uninstallPopupNoToggle, &Self::UninstallPopupCloseToggleClick},
        {uninstallPopupCloseToggle, &Self::UninstallPopupCloseToggleClick},
        {obsolescencePopupCloseToggle, &Self::ObsolescencePopupCloseToggleClick},
    };
    for (const auto& [toggle, action] : clicks) SetClickListening(toggle, {this, action}, true);
}

// Sets all five parts on each call, so nothing is carried over from the previous state. Fields
// left out of the Buttons value are false: SetButtonsInstalledState names start and uninstall, and
// so hides download, cancel and install.
void SimulationView::ShowButtons(Buttons shown) const {
    SetShown(startToggle, shown.start);
    SetShown(downloadToggle, shown.download);
    SetShown(cancelDownloadObject, shown.cancel);
    SetShown(installToggle, shown.install);
    SetShown(uninstallToggle, shown.uninstall);
}

void SimulationView::HandleDownloadProgressChanged(float progress) {
    // Progress comes as a percentage and the fill amount is a fraction: 45 becomes 0.45. The value
    // is not clamped here.
    if (downloadProgressImage) downloadProgressImage->SetFillAmount(progress / 100);
}

void SimulationView::ShowContextMenuPopup(const std::string& appName) {
    // Stored before the lookup, and so even when this view has no such button or no menu.
    _currentContextMenuAppName = appName;
    const Ref<AppLibraryButton> button = GetLibraryButtonFromAppName(appName);
    if (button && libraryContextMenuFacade) libraryContextMenuFacade->ShowOptionsPopup(button);
}

// The stored application name is kept, so a click handled after the menu has closed still knows
// its application.
void SimulationView::HideContextMenuPopup() {
    if (libraryContextMenuFacade) libraryContextMenuFacade->HideOptionsPopup();
}

// Hides each one without asking which is open. A popup added to this view has to be added here too
// if it is to close with the rest.
void SimulationView::HideAllPopups() {
    HideUpdatePopup();
    HideConnectionNeededForDownloadPopup();
    HideUninstallPopup();
    HideObsolescencePopup();
    HideContextMenuPopup();
}

void SimulationView::ConnectionNeededForDownloadPopupCloseToggleClick() {
    _simulationsController->ConnectionNeededForDownloadPopupCloseToggleClick();
}

// Names are not checked for duplicates: a second button for the same application is kept, but a
// lookup by name goes on returning the first.
void SimulationView::AddLibraryButton(Ref<AppLibraryButton> button) { _libraryButtons.push_back(button); }
void SimulationView::AddPlatformButton(Ref<AppPlatformButton> button) { _platformButtons.push_back(button); }

Ref<AppLibraryButton> SimulationView::GetLibraryButtonFromAppName(const std::string& appName) const {
    return ButtonOf(appName, _libraryButtons);
}

Ref<AppPlatformButton> SimulationView::GetPlatformButtonFromAppName(const std::string& appName) const {
    return ButtonOf(appName, _platformButtons);
}

void SimulationView::StartLibraryToggleClick(const std::string& appName, std::shared_ptr<AppStatus> appStatus) {
    // The status goes first, so that the controller already has it when asked to open the
    // application. It is moved, so appStatus must not be used after this line.
    _simulationsController->SetAppStatus(std::move(appStatus));
    _simulationsController->TryOpenSimulation(appName);
}

void SimulationView::SelectSimulationToggleClick(std::shared_ptr<AppStatus> appStatus) {
    // The flag tells two ways to the details apart: true for a selected simulation, false for the
    // details entry of the library's context menu.
    _simulationsController->SimulationSelectedToDetails(std::move(appStatus), true);
}

void SimulationView::ContextMenuToggleClicked(const std::string& appName) {
    _simulationsController->ContextMenuToggleClicked(appName);
}

void SimulationView::LibraryContextMenuUninstallToggleClicked() {
    // Needs only the name, so it goes ahead even if this view has no library button for it. The
    // name is empty if no menu has been shown yet.
    _simulationsController->TryUninstall(_currentContextMenuAppName);
}

void SimulationView::LibraryContextMenuDetailsToggleClicked() {
    // Unlike uninstalling, this needs the button, as the status comes from it; without one the
    // click does nothing.
    if (const Ref<AppLibraryButton> button = GetLibraryButtonFromAppName(_currentContextMenuAppName)) {
        _simulationsController->SimulationSelectedToDetails(button->GetAppStatus(), false);
    }
}

} // namespace Zelvo::Hub
