#include "hub/status/AppStates.h"

#include "hub/installers/IAppInstaller.h"
#include "hub/status/AppContext.h"
#include "hub/status/AppStatusObject.h"

namespace Zelvo::Hub {

DownloadingState::DownloadingState(Ref<AppContext> appContext, Ref<AppStatusObject> appStatusObject,
                                   std::string appName)
    : IAppState(appContext, appStatusObject, std::move(appName)),
      downloader(std::in_place, appContext->DownloadProgressChangeCallback()) {}

void DownloadingState::Start() { DownloadApp(*downloader); }

void DownloadingState::Click() {
    if (downloader) downloader->CancelDownload();
}

void DownloadingState::HandleDownloadFinished(bool succeeded) {
    downloader.reset();
    if (succeeded) {
        InstallApp();
    } else {
        Log::Error("Download failed");
        _appContext->SetState(_appContext->GetPreviousToDownloadState());
    }
}

void DownloadingState::HandleInstallFinished(bool) {
    ShowGlassesOutPopup(false);
    // An installer that failed has been removed.
    _appContext->SetState(_appContext->MakeRestingState(IsInstalled(), _appStatusObject->IsAppDownloaded(_appName)));
}

void DownloadingState::HandleUninstallFinished(bool) {
    if (!IsInstalled()) {
        Log::Info("(Downloading State) App uninstalled");
        _appContext->SetPreviousToDownloadState(MakeUninstalledState());
    }
    ShowGlassesOutPopup(false);
}

void DownloadedState::Uninstall() { throw NotSupported(); }

void DownloadedState::HandleInstallFinished(bool succeeded) {
    Log::Info("[ZelvoHubXR] HandleInstallFinished: " + ToText(succeeded));
    ShowGlassesOutPopup(false);
    const bool isInstalled = IsInstalled();
    Log::Info("[ZelvoHubXR] _appStatusObject.IsAppInstalled(_appName): " + ToText(isInstalled));
    if (isInstalled) {
        _appContext->SetState(_appContext->Make<InstalledState>());
    } else if (!_appStatusObject->IsAppDownloaded(_appName)) {
        _appContext->SetState(MakeUninstalledState()); // the installer failed, and has been removed
    }
}

void DownloadedState::HandleUninstallFinished(bool) {
    Log::Error("Cannot get unistall callback in downloaded state");
    ShowGlassesOutPopup(false);
}

void InstalledState::HandleUninstallFinished(bool) {
    if (!IsInstalled()) {
        Log::Info("(InstalledState State) App uninstalled");
        _appContext->SetState(MakeUninstalledState());
    }
    ShowGlassesOutPopup(false);
}

} // namespace Zelvo::Hub
