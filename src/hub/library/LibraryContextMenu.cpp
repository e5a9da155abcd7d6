#include "hub/library/LibraryContextMenu.h"

#include "hub/library/AppButtons.h"
#include "hub/widgets/Controls.h"

namespace Zelvo::Hub {

void LibraryContextMenu::Describe(Type<LibraryContextMenu>& type) {
    using Self = LibraryContextMenu;
    type.Field("uninstallButtons", &Self::uninstallButtons)
        .Field("openSimulationViewButtons", &Self::openSimulationViewButtons)
        .Field("confirmUninstallToggle", &Self::confirmUninstallToggle)
        .Field("libraryButtonTransformVariable", &Self::libraryButtonTransformVariable)
        .Field("appStatusObject", &Self::appStatusObject)
        .Field("uninstallPopupVisibleVariable", &Self::uninstallPopupVisibleVariable)
        .Field("libraryContextMenuVisible", &Self::libraryContextMenuVisible)
        .Field("simulationViewApp", &Self::simulationViewApp)
        .Field("originalViewVariable", &Self::originalViewVariable)
        .Field("libraryViewVisible", &Self::libraryViewVisible)
        .Field("simulationViewVisible", &Self::simulationViewVisible)
        .Field("OnContextMenuReady", &Self::OnContextMenuReady)
        .Operation("UninstallAction", &Self::UninstallAction)
        .Operation("OpenSimulationView", &Self::OpenSimulationView);
}

void LibraryContextMenu::OnEnable() {
    _appStatus = libraryButtonTransformVariable->Value()->GetComponent<AppLibraryButton>()->GetAppStatus();
    const bool isInstalled = _appStatus && appStatusObject->IsAppInstalled(_appStatus->appName);
    for (const Ref<Toggle>& toggle : uninstallButtons) SetShown(toggle, isInstalled);
    ListenToClicks(true);
    OnContextMenuReady.Invoke();
}

void LibraryContextMenu::OnDisable() {
    ListenToClicks(false);
    _appStatus = nullptr;
}

void LibraryContextMenu::ListenToClicks(bool listens) {
    for (const Ref<Toggle>& toggle : uninstallButtons) {
        SetClickListening(toggle, {this, &LibraryContextMenu::ShowUninstallPopup}, listens);
    }
    SetClickListening(confirmUninstallToggle, {this, &LibraryContextMenu::UninstallAction}, listens);
    for (const Ref<Toggle>& toggle : openSimulationViewButtons) {
        SetClickListening(toggle, {this, &LibraryContextMenu::OpenSimulationView}, listens);
    }
}

void LibraryContextMenu::UninstallAction() {
    if (const auto status = _appStatus) {
        // The application may have been installed through a SimulationsController, which its context does not hear of.
        status->GetAppContext().UpdateState(status->appName);
        status->GetAppContext().Uninstall();
    }
    libraryContextMenuVisible->SetValue(false);
}

void LibraryContextMenu::OpenSimulationView() {
    const auto status = _appStatus;
    if (!status) return;
    originalViewVariable->SetValue(libraryViewVisible);
    simulationViewApp->SetValue(status->appName);
    simulationViewVisible->SetValue(true);
}

} // namespace Zelvo::Hub
