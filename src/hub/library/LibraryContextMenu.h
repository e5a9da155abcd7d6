#pragma once

#include "engine/ui/controls/Toggle.h"
#include "hub/status/AppStatusObject.h"
#include "state/spatial/TransformVariable.h"

namespace Zelvo::Hub {

/// The options of one library button, for a screen that uses SimulationViewActions: open its details, or uninstall it.
/// It reads which button is meant when it is enabled, and has to stay enabled until an uninstall has been confirmed.
class LibraryContextMenu : public Component {
public:
    static void Describe(Type<LibraryContextMenu>& type);

    void UninstallAction();
    void OpenSimulationView();

    /// Raised when it has been enabled, once the toggles are shown or hidden.
    SceneEvent<> OnContextMenuReady;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ListenToClicks(bool listens);
    void ShowUninstallPopup() { uninstallPopupVisibleVariable->SetValue(true); }

    std::vector<Ref<Toggle>> uninstallButtons; ///< Shown for an installed application; they open the popup.
    std::vector<Ref<Toggle>> openSimulationViewButtons;
    Ref<Toggle> confirmUninstallToggle;
    Ref<TransformVariable> libraryButtonTransformVariable; ///< Holds the AppLibraryButton's transform.
    Ref<AppStatusObject> appStatusObject;
    Ref<BoolVariable> uninstallPopupVisibleVariable;
    Ref<BoolVariable> libraryContextMenuVisible;   ///< Cleared when the uninstall has begun.
    Ref<StringVariable> simulationViewApp;         ///< Gets the application's name before its screen opens.
    Ref<AssetObjectVariable> originalViewVariable; ///< Gets `libraryViewVisible`, for the way back.
    Ref<BoolVariable> libraryViewVisible, simulationViewVisible;

    std::shared_ptr<AppStatus> _appStatus;
};

} // namespace Zelvo::Hub
