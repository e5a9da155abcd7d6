/*
 * Holds the current state of one application and forwards operations to it. The constructor picks
 * the first state from what the device reports, and UpdateState later brings the state back in
 * line with the device. Changes go through SetState, which also tells the owner by callback.
 */
#include "hub/status/AppContext.h"

#include "hub/installers/InstallerFiles.h"
#include "hub/status/AppStates.h"
#include "hub/status/AppStatusObject.h"
#include "hub/status/AppSteps.h"
#include "state/events/ScriptableEvent.h"

namespace Zelvo::Hub {

AppContext::AppContext(std::string appName, Ref<AppStatusObject> appStatusObject, StatusChanged statusChangedCallback,
                       DownloadProgressChanged downloadProgressChangeCallback)
    : _appName(std::move(appName)),
      _appStatusObject(appStatusObject),
      _statusChangedCallback(statusChangedCallback),
      _downloadProgressChangeCallback(downloadProgressChangeCallback) {
    if (_appStatusObject->IsAppInstalled(_appName)) {
        InstallerFiles::RemoveOlder(_appName, AppSteps::InstallerName(_appStatusObject->appInfoDataObject, _appName));
        // The status callback already runs here, inside the constructor, so it must not rely on
        // its owner holding this object yet.
        SetState(Make<InstalledState>());
    } else {
        SetState(MakeRestingState(false, _appStatusObject->IsAppDownloaded(_appName)));
    }
}

void AppContext::ShowNoConnectionPopup() { LoadAsset<ScriptableEvent>("ShowNoConnectionPopupEvent")->Raise(nullptr); }

// The device is asked about appName, but the state belongs to _appName, so the two should be the
// same application.
void AppContext::UpdateState(const std::string& appName) {
    const bool isInstalled = _appStatusObject->IsAppInstalled(appName);
    const bool isDownloaded = _appStatusObject->IsAppDownloaded(appName);
    const Ref<IAppState> state = currentState.get();

    if (const auto downloading = state.As<DownloadingState>()) {
        // A running download is left alone, whatever the device reports. One that has stopped
        // falls back to EmptyState, and a later call compares that with the device.
        if (!downloading->IsDownloading()) SetState(Make<EmptyState>());
        return;
    }
    if (state.As<InstalledState>()) {
        if (!isInstalled) Log::Warning("[ZelvoHubXR] La app " + appName + " ya no está instalada, verificando estado");
    } else if (!state.As<DownloadedState>() && !state.As<EmptyState>()) {
        Log::Warning(fmt::format("[ZelvoHubXR] Estado desconocido para {}: {}", appName, TextOf(state)));
    }
    auto fitting = MakeRestingState(isInstalled, isDownloaded);
    // States are compared by their text, so an unchanged one keeps its object and raises no
    // callback. If an installed application is gone and no installer is there, EmptyState replaces
    // InstalledState once, and repeated calls change nothing.
    if (fitting->ToString() != TextOf(state)) SetState(std::move(fitting));
}

void AppContext::SetState(std::shared_ptr<IAppState> state) {
    // Stored before the callback, so that a listener reading currentState finds the new state.
    currentState = state;
    Log::Info("Current App State: " + _appName + " state is " + TextOf(state.get()));
    _statusChangedCallback(state.get());
}

std::shared_ptr<IAppState> AppContext::MakeRestingState(bool isInstalled, bool isDownloaded) {
    // Installed wins over downloaded: with both true the result is InstalledState.
    if (isInstalled) return Make<InstalledState>();
    if (isDownloaded) return Make<DownloadedState>();
    return Make<EmptyState>();
}

void AppContext::Forward(void (IAppState::*operation)()) {
    // The state may replace itself, so it is held meanwhile.
    if (const std::shared_ptr<IAppState> state = currentState) std::invoke(operation, *state);
}

} // namespace Zelvo::Hub
