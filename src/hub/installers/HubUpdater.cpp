#include "hub/installers/HubUpdater.h"

#include "base/files/Path.h"
#include "hub/downloads/FileLoader.h"
#include "hub/installers/AppExecutorRetriever.h"
#include "hub/installers/InstallerFiles.h"
#include "hub/installers/WindowsApps.h"
#include "hub/status/AppSteps.h"

namespace Zelvo::Hub {
namespace {

constexpr const char* OldPlatformBundleId = "com.Zelvo.ZelvoPlatform";

} // namespace

void HubUpdater::Describe(Type<HubUpdater>& type) {
    type.Base<ComponentWithNetworkFeatures>()
        .Field("appStatusObject", &HubUpdater::appStatusObject)
        .Field("hubInfoObject", &HubUpdater::hubInfoObject)
        .Field("updateViewVisibleVariable", &HubUpdater::updateViewVisibleVariable)
        .Field("OnUpdateReadyCheckFinished", &HubUpdater::OnUpdateReadyCheckFinished)
        .Field("OnUpdateDownloadCheckFinished", &HubUpdater::OnUpdateDownloadCheckFinished)
        .Operation("CheckUpdateReady", &HubUpdater::CheckUpdateReady)
        .Operation("TryUpdate", &HubUpdater::TryUpdate)
        .Operation("InstallUpdate", &HubUpdater::InstallUpdate)
        .Operation("QuitApp", &HubUpdater::QuitApp)
        .Operation("TryUninstallOldPlatform", &HubUpdater::TryUninstallOldPlatform)
        .Operation("IsOldPlatformInstalled", &HubUpdater::IsOldPlatformInstalled)
        .Operation("UninstallOldPlatform", &HubUpdater::UninstallOldPlatform);
}

void HubUpdater::TryUpdate() {
    RunAfterNetworkChecked([this] { HandleUpdateCheck(true); });
}

void HubUpdater::InstallUpdate(bool) {
    if (isInstallingUpdate || !hubVariant) return;
    isInstallingUpdate = true;
    Log::Info("[HubUpdater] InstallUpdate: User click acceptance UI button. Install request begins now");
    // An installed update ends this program. One that failed is fetched afresh by the next check, and may be tried.
    // Only the version that the catalogue announces is installed, so that another is not offered again as pending.
    AppExecutorRetriever::GetAppInstaller()->Install(InstallerName(), App().GetSettings().identifier,
                                                     hubVariant->version,
                                                     [self = Ref(this), fileName = InstallerName()](bool succeeded) {
                                                         if (succeeded) return;
                                                         InstallerFiles::DeleteFailed(fileName);
                                                         if (self) self->isInstallingUpdate = false;
                                                     });
}

void HubUpdater::TryUninstallOldPlatform() {
    Log::Info("[HubUpdater] Intentando desinstalar plataforma vieja");
    if (std::dynamic_pointer_cast<WindowsAppInstaller>(AppExecutorRetriever::GetAppInstaller())) return;
    if (IsOldPlatformInstalled()) UninstallOldPlatform();
}

bool HubUpdater::IsOldPlatformInstalled() const {
    return AppExecutorRetriever::GetAppInstaller()->IsAppInstalled(OldPlatformBundleId);
}

void HubUpdater::UninstallOldPlatform() {
    Log::Info("[HubUpdater]: es hubVarian null: " + ToText(!hubVariant));
    if (hubVariant) Log::Info("[HubUpdater]: la plataforma es: " + ToText(hubVariant->platform));
    AppExecutorRetriever::GetAppInstaller()->UninstallFromBundleId(OldPlatformBundleId, {});
}

void HubUpdater::LogNetworkChange() {
    DebugManager::Log("WIP: Soy HubUpdater y sé que ha cambiado el día o el estado de la conexión.");
}

void HubUpdater::HandleUpdateCheck(bool downloadIfAvailable) {
    const std::string logPrefix =
        downloadIfAvailable ? "[HubUpdater] HandleUpdateDownloadCheck: " : "[HubUpdater] HandleUpdateReadyCheck: ";
    try {
        ActOnCatalogue(downloadIfAvailable, logPrefix);
    } catch (const std::exception& error) {
        Log::Error(logPrefix + "Exception " + error.what());
    }
    (downloadIfAvailable ? OnUpdateDownloadCheckFinished : OnUpdateReadyCheckFinished).Invoke();
}

void HubUpdater::ActOnCatalogue(bool downloadIfAvailable, const std::string& logPrefix) {
    if (!hubInfoObject->appInfo || !hubInfoObject->appInfo->Versions) {
        Log::Info(logPrefix + "No data available for hub update check");
    } else if (!IsUpdateAvailable()) {
        Log::Info(logPrefix + "No update available for hub");
        if (hubVariant) InstallerFiles::RemoveOlder("ZelvoPlatform", InstallerName());
    } else if (InstallerFiles::Exists(InstallerName())) {
        Log::Info(logPrefix + "Update installer already downloaded");
        updateViewVisibleVariable->SetValue(true);
    } else if (downloadIfAvailable) {
        Log::Info(logPrefix + "Update available for hub, proceeding with download");
        Download();
    }
}

bool HubUpdater::IsUpdateAvailable() {
    const std::string installed = ToText(AppExecutorRetriever::GetAppExecutor()->GetPlatformAppVersion());
    hubVersions = hubInfoObject->appInfo->ParseVersions();
    hubVariant = hubVersions ? hubVersions->ForHeadset(appStatusObject->HeadsetName()) : std::nullopt;
    if (!hubVariant) return false;

    Log::Info("[HubUpdater] IsUpdateAvailable: installed -> " + installed + " / available -> " + hubVariant->version);
    if (installed.empty()) return false;
    const bool isUpdateAvailable = AppSteps::IsUpdate(installed, hubVariant->version);
    Log::Info("[HubUpdater] IsUpdateAvailable: isUpdateAvailable -> " + ToText(isUpdateAvailable));
    return isUpdateAvailable;
}

OwnedAsync<> HubUpdater::Download() {
    if (!IsNetworkAvailable()) {
        Log::Info("[HubUpdater] Abort Download last version because is a offline session");
        co_return;
    }
    const std::string url = ToText(hubVersions->downloadUrlBase) + hubVariant->filename;
    Log::Info("[HubUpdater] Download: downloading url -> " + url);
    const std::string path = co_await FileLoader().Load(url, InstallerFiles::Folder(), InstallerName());
    Log::Info("[HubUpdater] HandleDownloadFinished: download finished with result -> " + ToText(!path.empty()));
}

std::string HubUpdater::InstallerName() const { return Path::FileName(hubVariant->filename); }

} // namespace Zelvo::Hub
