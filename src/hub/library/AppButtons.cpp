#include "hub/library/AppButtons.h"

#include "hub/language/RuntimeTranslatableText.h"
#include "hub/pictures/SpriteLoaders.h"
#include "hub/simulations/SimulationView.h"
#include "hub/status/AppStates.h"

namespace Zelvo::Hub {

void AppButton::Describe(Type<AppButton>& type) {
    using Self = AppButton;
    type.Field("_appTitleText", &Self::_appTitleText)
        .Field("appStatusObject", &Self::appStatusObject)
        .Operation("SetButtonInteractable", &Self::SetButtonInteractable);
}

void AppButton::SetButtonInteractable(bool isInteractable) {
    if (!_toggle) _toggle = GetComponent<Toggle>();
    _toggle->SetInteractable(isInteractable);
}

void AppButton::Present(std::shared_ptr<AppStatus> appStatus, Ref<SimulationView> simulationView) {
    _appStatus = std::move(appStatus);
    _simulationView = simulationView;
    _appTitleText->CreateVariable()->SetValue(appStatusObject->appInfoDataObject->GetDisplayName(AppName()));
    if (const auto spriteLoader = GetComponent<AppButtonSpriteLoader>()) spriteLoader->Init(AppName());
}

void AppLibraryButton::Describe(Type<AppLibraryButton>& type) {
    using Self = AppLibraryButton;
    type.Base<AppButton>()
        .Field("_installOverlayIcon", &Self::_installOverlayIcon)
        .Field("contextMenuToggle", &Self::contextMenuToggle)
        .Operation("HandleButtonClick", &Self::HandleButtonClick)
        .Operation("ContextMenuToggleClicked", &Self::ContextMenuToggleClicked);
}

void AppLibraryButton::Init(std::shared_ptr<AppStatus> appStatus, Ref<SimulationView> simulationView) {
    if (_appStatus) _appStatus->OnStatusChanged.Remove(this, &AppLibraryButton::HandleStatusChanged);
    Present(std::move(appStatus), simulationView);
    simulationView->AddLibraryButton(this);
    _appStatus->OnStatusChanged.Add(this, &AppLibraryButton::HandleStatusChanged);
    Refresh();
}

void AppLibraryButton::HandleButtonClick() { _simulationView->StartLibraryToggleClick(AppName(), _appStatus); }
void AppLibraryButton::ContextMenuToggleClicked() { _simulationView->ContextMenuToggleClicked(AppName()); }

void AppLibraryButton::OnEnable() {
    SetClickListening(contextMenuToggle, {this, &AppLibraryButton::ContextMenuToggleClicked}, true);
}

void AppLibraryButton::OnDisable() {
    SetClickListening(contextMenuToggle, {this, &AppLibraryButton::ContextMenuToggleClicked}, false);
}

void AppLibraryButton::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && _appStatus) Refresh();
}

void AppLibraryButton::HandleStatusChanged(Ref<IAppState> state) {
    SetShown(_installOverlayIcon, static_cast<bool>(state.As<DownloadedState>()));
}

void AppLibraryButton::Refresh() { HandleStatusChanged(_appStatus->GetAppContext().GetCurrentState().get()); }

void AppPlatformButton::Describe(Type<AppPlatformButton>& type) {
    type.Base<AppButton>().Operation("HandleButtonClick", &AppPlatformButton::HandleButtonClick);
}

void AppPlatformButton::Init(std::shared_ptr<AppStatus> appStatus, Ref<SimulationView> simulationView) {
    Present(std::move(appStatus), simulationView);
    simulationView->AddPlatformButton(this);
}

void AppPlatformButton::HandleButtonClick() { _simulationView->SelectSimulationToggleClick(_appStatus); }

} // namespace Zelvo::Hub
