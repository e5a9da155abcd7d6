#pragma once

#include "engine/ui/drawing/Image.h"
#include "hub/simulations/SimulationsController.h"
#include "hub/widgets/Controls.h"

namespace Zelvo::Hub {

class AppLibraryButton;
class AppPlatformButton;
class LibraryContextMenuFacade;

/// One face of a SimulationsController, on the desktop or in the headset: it shows and hides toggles and popups, and
/// passes every change of a toggle on as a click. The library's buttons reach the controller through it too.
///
/// Any toggle, popup or image may be left out. A screen uses either this or SimulationViewActions for its buttons.
class SimulationView : public Component {
public:
    static void Describe(Type<SimulationView>& type);

    /// Called by the controller, when that starts.
    void Init(Ref<SimulationsController> controller);

    void SetButtonsNoInstalledState() { ShowButtons({.download = true}); }
    void SetButtonsDownliadingState() { ShowButtons({.download = true, .cancel = true}); }
    void SetButtonsDownloadedState() { ShowButtons({.install = true}); }
    void SetButtonsInstalledState() { ShowButtons({.start = true, .uninstall = true}); }
    /// From 0 to 100.
    void HandleDownloadProgressChanged(float progress);

    void ShowUpdatePopup() { SetShown(updatePopup, true); }
    void HideUpdatePopup() { SetShown(updatePopup, false); }
    void ShowUninstallPopup() { SetShown(uninstallPopup, true); }
    void HideUninstallPopup() { SetShown(uninstallPopup, false); }
    void ShowObsolescencePopup() { SetShown(obsolescencePopup, true); }
    void HideObsolescencePopup() { SetShown(obsolescencePopup, false); }
    void ShowConnectionNeededForDownloadPopup() { SetShown(connectionNeededForDownloadPopup, true); }
    void HideConnectionNeededForDownloadPopup() { SetShown(connectionNeededForDownloadPopup, false); }
    void ShowUpdateGlassesOutPopup() { SetShown(updateGlassesOutPopup, true); }
    void HideUpdateGlassesOutPopup() { SetShown(updateGlassesOutPopup, false); }
    /// Beside the application's library button, if this view has one.
    void ShowContextMenuPopup(const std::string& appName);
    void HideContextMenuPopup();
    /// All but the glasses-out popup.
    void HideAllPopups();

    void ShowSimulationView() { simulationViewVisible->SetValue(true); }
    void ShowPlatformView() { platformViewVisible->SetValue(true); }
    void ShowLibraryView() { libraryViewVisible->SetValue(true); }

    void BackToggleClick() { _simulationsController->BackToggleClick(); }
    void StartToggleClick() { _simulationsController->StartToggleClick(); }
    void DownloadToggleClick() { _simulationsController->DownloadToggleClick(); }
    void CancelDownloadToggleClick() { _simulationsController->CancelDownloadToggleClick(); }
    void InstallToggleClick() { _simulationsController->InstallToggleClick(); }
    void UninstallToggleClick() { _simulationsController->UninstallToggleClick(); }
    void UpdatePopupStartToggleClick() { _simulationsController->UpdatePopupStartToggleClick(); }
    void UpdatePopupUpdateToggleClick() { _simulationsController->UpdatePopupUpdateToggleClick(); }
    void UpdatePopupCloseToggleClick() { _simulationsController->UpdatePopupCloseToggleClick(); }
    void ConnectionNeededForDownloadPopupCloseToggleClick();
    void UninstallPopupAcceptToggleClick() { _simulationsController->UninstallPopupAcceptToggleClick(); }
    void UninstallPopupCloseToggleClick() { _simulationsController->UninstallPopupCloseToggleClick(); }
    void ObsolescencePopupCloseToggleClick() { _simulationsController->ObsolescenceCloseToggleClick(); }

    // For the library and the platform list.
    void AddLibraryButton(Ref<AppLibraryButton> button);
    void AddPlatformButton(Ref<AppPlatformButton> button);
    /// The first that was added; none for an unknown name.
    Ref<AppLibraryButton> GetLibraryButtonFromAppName(const std::string& appName) const;
    Ref<AppPlatformButton> GetPlatformButtonFromAppName(const std::string& appName) const;
    void StartLibraryToggleClick(const std::string& appName, std::shared_ptr<AppStatus> appStatus);
    void SelectSimulationToggleClick(std::shared_ptr<AppStatus> appStatus);
    void ContextMenuToggleClicked(const std::string& appName);
    // Each acts on the application whose menu was last shown, and leaves the menu open.
    void LibraryContextMenuUninstallToggleClicked();
    void LibraryContextMenuDetailsToggleClicked();

private:
    struct Buttons {
        bool start = false, download = false, cancel = false, install = false, uninstall = false;
    };

    void SubscribeToggles();
    void ShowButtons(Buttons shown) const;

    Ref<LibraryContextMenuFacade> libraryContextMenuFacade; ///< The library's options popup; may be left out.
    /// Each is set to true to show its screen. Hiding the others is up to the scene.
    Ref<BoolVariable> platformViewVisible, simulationViewVisible, libraryViewVisible;
    Ref<Toggle> backToggle, startToggle, downloadToggle, cancelDownloadToggle, installToggle, uninstallToggle;
    /// Holds the cancel toggle and the progress image. It should cover the download toggle, which stays shown.
    Ref<SceneObject> cancelDownloadObject;
    Ref<Image> downloadProgressImage;
    Ref<SceneObject> updatePopup, connectionNeededForDownloadPopup, uninstallPopup, updateGlassesOutPopup,
        obsolescencePopup;
    /// "Start" launches the installed version; "close" and "cancel" are alike.
    Ref<Toggle> updatePopupCloseToggle, updatePopupStartToggle, updatePopupUpdateToggle, updatePopupCancelToggle;
    Ref<Toggle> connectionNeededForDownloadPopupCloseToggle, connectionNeededForDownloadPopupOkToggle;
    Ref<Toggle> uninstallPopupCloseToggle, uninstallPopupYesToggle, uninstallPopupNoToggle;
    Ref<Toggle> obsolescencePopupCloseToggle;

    Ref<SimulationsController> _simulationsController;
    std::vector<Ref<AppLibraryButton>> _libraryButtons;
    std::vector<Ref<AppPlatformButton>> _platformButtons;
    std::string _currentContextMenuAppName;
};

} // namespace Zelvo::Hub
