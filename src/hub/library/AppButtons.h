#pragma once

#include "engine/ui/controls/Toggle.h"
#include "hub/status/AppStatusObject.h"

namespace Zelvo::Hub {

class RuntimeTranslatableText;
class SimulationView;

/// The button of one application, at the root of an AppsViewCreator's template. Beside it belong a Toggle, whose change
/// is wired to HandleButtonClick, and an AppButtonSpriteLoader if it is to have a picture.
class AppButton : public Component {
public:
    static void Describe(Type<AppButton>& type);

    virtual void Init(std::shared_ptr<AppStatus> appStatus, Ref<SimulationView> simulationView) = 0;
    virtual void SetButtonInteractable(bool isInteractable);

    // None and empty before Init.
    std::shared_ptr<AppStatus> GetAppStatus() const { return _appStatus; }
    std::string AppName() const { return _appStatus ? _appStatus->appName : ""; }

protected:
    /// Takes the application's status, title and picture.
    void Present(std::shared_ptr<AppStatus> appStatus, Ref<SimulationView> simulationView);

    std::shared_ptr<AppStatus> _appStatus;
    Ref<SimulationView> _simulationView;

private:
    Ref<RuntimeTranslatableText> _appTitleText; ///< Gets the display name as its key.
    Ref<AppStatusObject> appStatusObject;

    Ref<Toggle> _toggle;
};

using AppButtonList = SharedList<Ref<AppButton>>;

/// A button of the library, which launches its application.
class AppLibraryButton : public AppButton {
public:
    static void Describe(Type<AppLibraryButton>& type);

    void Init(std::shared_ptr<AppStatus> appStatus, Ref<SimulationView> simulationView) override;
    /// Launches the application, or offers its update. Does nothing unless it is installed.
    void HandleButtonClick();
    void ContextMenuToggleClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void HandleStatusChanged(Ref<IAppState> state);
    void Refresh();

    Ref<SceneObject> _installOverlayIcon; ///< Shown while it is downloaded but not installed.
    Ref<Toggle> contextMenuToggle;        ///< Opens the view's options popup; may be left out.
};

/// A button of the platform list, which opens its application's screen.
class AppPlatformButton : public AppButton {
public:
    static void Describe(Type<AppPlatformButton>& type);

    void Init(std::shared_ptr<AppStatus> appStatus, Ref<SimulationView> simulationView) override;
    void HandleButtonClick();
};

} // namespace Zelvo::Hub
