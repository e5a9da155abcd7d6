#include "hub/status/IAppState.h"

#include "hub/installers/AppExecutorRetriever.h"
#include "hub/installers/InstallerFiles.h"
#include "hub/platform/ApplicationFocusController.h"
#include "hub/status/AppStates.h"
#include "hub/status/AppStatusObject.h"
#include "hub/status/AppSteps.h"

namespace Zelvo::Hub {
namespace {

/// Owns the handlers that wait for the user to come back from the system's installer, and runs each once.
class FocusWaiters : public Tracked {
public:
    static void Add(std::function<void(bool)> handler) {
        FocusWaiters& self = App().Shared<FocusWaiters>();
        if (self._handlers.empty())
            ApplicationFocusController::ApplicationFocusEvent().Add({&self, &FocusWaiters::Run});
        self._handlers.push_back(std::move(handler));
    }

private:
    void Run(bool hasFocus) {
        ApplicationFocusController::ApplicationFocusEvent().Remove({this, &FocusWaiters::Run});
        for (const auto& handler : std::exchange(_handlers, {})) Contained(nullptr, [&] { handler(hasFocus); });
    }

    std::vector<std::function<void(bool)>> _handlers;
};

/// Runs `ending` the first time that it is called, and never again.
std::function<void(bool)> Once(std::function<void(bool)> ending) {
    return [ending = std::move(ending), hasRun = std::make_shared<bool>(false)](bool succeeded) {
        if (!std::exchange(*hasRun, true)) ending(succeeded);
    };
}

/// Has an installer that did not install removed, so that the page offers to download it again, before `ending`.
std::function<void(bool)> SettingAsideOnFailure(std::string fileName, std::function<void(bool)> ending) {
    return [fileName = std::move(fileName), ending = std::move(ending)](bool succeeded) {
        if (!succeeded) InstallerFiles::DeleteFailed(fileName);
        ending(succeeded);
    };
}

} // namespace

IAppState::IAppState(Ref<AppContext> appContext, Ref<AppStatusObject> appStatusObject, std::string appName)
    : _appContext(appContext), _appStatusObject(appStatusObject), _appName(std::move(appName)) {}

Async<bool> IAppState::IsInternetConnectionAvailable() { return AppSteps::IsInternetConnectionAvailable(); }

void IAppState::HandleDownloadFinished(bool) { throw NotSupported(); }
void IAppState::HandleInstallFinished(bool) { throw NotSupported(); }
void IAppState::HandleUninstallFinished(bool) { throw NotSupported(); }

OwnedAsync<> IAppState::DownloadIfOnline() {
    if (!co_await IsInternetConnectionAvailable()) {
        AppContext::ShowNoConnectionPopup();
        co_return;
    }
    const auto context = _appContext->shared_from_this();
    // The frames go on during the test, so a click before it answered may have begun the download already.
    if (context->GetCurrentState().get() != this) co_return;
    const auto downloading = context->Make<DownloadingState>();
    context->SetPreviousToDownloadState(shared_from_this());
    context->SetState(downloading);
    downloading->Start();
}

OwnedAsync<> IAppState::DownloadApp(FileLoader fileLoader) {
    const Ending finish = EndingIn(&IAppState::HandleDownloadFinished);
    finish(co_await AppSteps::Download(fileLoader, _appStatusObject->appInfoDataObject, _appName));
}

void IAppState::InstallApp() {
    Log::Info("[ZelvoHubXR] InstallApp");
    const std::string fileName = AppSteps::InstallerName(_appStatusObject->appInfoDataObject, _appName);
    std::string bundleId = _appStatusObject->appInfoDataObject->GetBundleId(_appName);
    std::string version = _appStatusObject->appInfoDataObject->GetVersion(_appName);
    if (AppSteps::IsStandaloneHeadset(_appStatusObject->HeadsetName())) {
        // What came of an installer that opened shows when the focus is back; one that could not open ends it here.
        const Ending finish = Once(EndingIn(&IAppState::HandleInstallFinished));
        FocusWaiters::Add(finish);
        AppExecutorRetriever::GetAppInstaller()->Install(fileName, bundleId, version,
                                                         [fileName, finish](bool isOpened) {
                                                             if (!isOpened)
                                                                 SettingAsideOnFailure(fileName, finish)(false);
                                                         });
    } else {
        ShowGlassesOutPopup(true);
        InstallAppDelayed(fileName, std::move(bundleId), std::move(version));
    }
}

OwnedAsync<> IAppState::InstallAppDelayed(std::string fileName, std::string bundleId, std::string version) {
    Log::Info("[ZelvoHubXR] InstallAppDelayed");
    const Ending finish = SettingAsideOnFailure(fileName, EndingIn(&IAppState::HandleInstallFinished));
    co_await RealSeconds(AppSteps::InstallDelaySeconds);
    AppExecutorRetriever::GetAppInstaller()->Install(fileName, bundleId, version, finish);
}

void IAppState::UninstallApp() {
    Ending finish = EndingIn(&IAppState::HandleUninstallFinished);
    if (AppSteps::IsStandaloneHeadset(_appStatusObject->HeadsetName())) {
        FocusWaiters::Add(std::exchange(finish, {}));
    } else {
        ShowGlassesOutPopup(true);
    }
    AppExecutorRetriever::GetAppInstaller()->Uninstall(_appName, _appStatusObject->appInfoDataObject, finish);
}

void IAppState::ExecuteApp() const {
    AppSteps::NoteLaunch();
    if (const std::optional<bool> isTraining = AppSteps::IsTraining()) {
        AppExecutorRetriever::GetAppExecutor()->Execute(_appName, _appStatusObject->appInfoDataObject, *isTraining);
    } else {
        Log::Error("IsTraining ha sido cambiado de sitio");
    }
}

bool IAppState::IsInstalled() const { return _appStatusObject->IsAppInstalled(_appName); }

std::shared_ptr<IAppState> IAppState::MakeUninstalledState() const {
    return _appContext->MakeRestingState(false, _appStatusObject->IsAppDownloaded(_appName));
}

void IAppState::ShowGlassesOutPopup(bool isVisible) const {
    _appStatusObject->updateGlassesOutPopUpVisible->SetValue(isVisible);
}

IAppState::Ending IAppState::EndingIn(void (IAppState::*handler)(bool)) {
    return [state = shared_from_this(), context = _appContext->shared_from_this(), handler](bool succeeded) {
        std::invoke(handler, *state, succeeded);
    };
}

std::string TextOf(Ref<IAppState> state) { return state ? state->ToString() : ""; }

} // namespace Zelvo::Hub
