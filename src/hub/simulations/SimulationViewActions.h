#pragma once

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/drawing/Image.h"
#include "hub/settings/StringBoolDictionary.h"
#include "hub/status/AppStatusObject.h"
#include "state/collections/StringList.h"
#include "state/conditions/ConditionAssets.h"
#include "state/events/ScriptableEvent.h"

namespace Zelvo::Hub {

/// The action panel of a simulation's screen: shows the buttons that fit the application's state, and turns clicks into
/// operations of its AppContext. While the screen is open it looks at the device every ten seconds and whenever the hub
/// has the focus back, for which the scene needs an ApplicationFocusController.
///
/// Any toggle, image or condition may be left out. It only opens popups; closing them is up to the scene.
class SimulationViewActions : public Component {
public:
    static void Describe(Type<SimulationViewActions>& type);

    /// To be wired to the screen's opening and closing. Open it with this object active and `simulationViewApp` set.
    void HandleViewActiveStateIs(bool active);
    /// None hides all the buttons.
    void RefreshActions(Ref<IAppState> state);

    /// As ClickAction, unless this headset cannot open the application.
    void StartClickAction();
    /// Downloads, cancels, installs or launches.
    void ClickAction() { Run(&AppContext::Click); }
    /// Launches the installed version.
    void UpdateOpenAction() { ClickAction(); }
    void UpdateAction() { Run(&AppContext::Update); }
    void UninstallAction() { Run(&AppContext::Uninstall); }
    void ShowUninstallPopup() { uninstallPopupVisibleVariable->SetValue(true); }
    void ShowUpdatePopup();
    void ShowRequiredHandTrackingPopup() { requiredHandtrackingPopupVisibleVariable->SetValue(true); }
    void ShowRequiredControllersPopup() { requiredControllersPopupVisibleVariable->SetValue(true); }
    void GetBackToOriginalView() { originalViewVariable->Value().As<BoolVariable>()->SetValue(true); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Buttons {
        bool start = false, showUpdate = false, download = false, install = false, uninstall = false;
        bool showDownloadProgress = false, handtrackingRequired = false, controllersRequired = false;
    };

    void Open();
    void Close();
    Routine C_UpdateStatusRoutine();
    void ListenToClicks(bool listens);
    void ListenToConditions(bool listens);
    void StopWatching();

    void HandleStatusChanged(Ref<IAppState> state);
    void HandleDownloadProgressChanged(float progress);
    void HandleControllersActiveChanged() { RefreshShownState(); }
    void RefreshShownState();
    void ChangeActionButtonStates(Buttons shown);
    void UpdateButtonState();

    /// None for a name that the catalogue does not have.
    std::shared_ptr<AppStatus> ShownStatus() const;
    bool IsAvailableOnHeadset() const;
    void Run(void (AppContext::*operation)()) const;

    Ref<Toggle> startButton, downloadButton, installButton, backButton;
    Ref<Toggle> showUpdatePopup; ///< Takes the start button's place while there is an update.
    Ref<Toggle> updatePopupStartToggle, updatePopupUpdateToggle;
    Ref<Toggle> showUninstallPopup, confirmUninstallToggle;
    Ref<Toggle> handTrackingRequiredToggle, controllersRequiredToggle; ///< No state shows these.
    Ref<SceneObject> cancelDownloadObject; ///< Shown during a download. The first toggle in it cancels.
    Ref<Image> downloadProgressImage;

    Ref<StringVariable> simulationViewApp; ///< The name of the application to show.
    Ref<AppStatusObject> appStatusObject;
    Ref<AssetObjectVariable> originalViewVariable; ///< Holds the BoolVariable that the back button sets.
    Ref<BoolVariable> updatePopupVisibleVariable, uninstallPopupVisibleVariable;
    Ref<BoolVariable> requiredHandtrackingPopupVisibleVariable, requiredControllersPopupVisibleVariable;
    Ref<BoolVariable> isObsolescenceMessagePopupVisible; ///< Set when this headset cannot open the application.
    Ref<BoolVariable> areControllersActiveVariable;      ///< A change refreshes the buttons; may be left out.
    Ref<MultipleCondition> isAppManagementBlocked;       ///< Greys out download, install, update and start.
    Ref<MultipleCondition> isAppExecBlocked;             ///< Greys out start.
    Ref<ScriptableEvent> OnAppStatusChanged;             ///< Raised after each change of state; may be left out.
    Ref<StringList> requiredHandtrackingAppsList;        ///< Decides nothing.
    Ref<StringBoolDictionary> simulationsAvailablesOnStandalone; ///< The one that the StandaloneEvangelist fills.

    RoutineHandle _updateStatusRoutine;
    std::shared_ptr<AppStatus> _watchedStatus;
    bool _showsDownloadProgress = false;
};

} // namespace Zelvo::Hub
