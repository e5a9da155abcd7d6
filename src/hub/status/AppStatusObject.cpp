#include "hub/status/AppStatusObject.h"

#include "hub/installers/AppExecutorRetriever.h"
#include "hub/installers/InstallerFiles.h"
#include "hub/status/AppSteps.h"

namespace Zelvo::Hub {

void AppStatusObject::Describe(Type<AppStatusObject>& type) {
    type.Field("appInfoDataObject", &AppStatusObject::appInfoDataObject)
        .Field("currentHeadset", &AppStatusObject::currentHeadset)
        .Field("updateGlassesOutPopUpVisible", &AppStatusObject::updateGlassesOutPopUpVisible)
        .Operation("UpdateAppStatus", &AppStatusObject::UpdateAppStatus);
}

bool AppStatusObject::IsAppInstalled(const std::string& appName) const {
    const bool isInstalled = AppExecutorRetriever::GetAppExecutor()->IsAppInstalled(appName, appInfoDataObject);
    Log::Info("[ZelvoHubXR] IsCurrentAppInstalled: " + ToText(isInstalled));
    return isInstalled;
}

bool AppStatusObject::IsAppDownloaded(const std::string& appName) const {
    const bool isDownloaded = InstallerFiles::Exists(AppSteps::InstallerName(appInfoDataObject, appName));
    Log::Info("[ZelvoHubXR] IsCurrentAppDownloaded: " + ToText(isDownloaded));
    return isDownloaded;
}

bool AppStatusObject::IsUpdateAvailableForApp(const std::string& appName) const {
    const std::string installed =
        ToText(AppExecutorRetriever::GetAppExecutor()->GetAppVersion(appName, appInfoDataObject));
    const std::string available = appInfoDataObject->GetVersion(appName);
    Log::Info("[ZelvoHubXR] IsUpdateAvailableForCurrentApp: installed -> " + installed + " / available -> " +
              available);
    if (installed.empty()) return false;

    const bool isUpdateAvailable = AppSteps::IsUpdate(installed, available);
    Log::Info(
        fmt::format("[ZelvoHubXR] isUpdateAvailable: {}. installedVersion -> installedVersion, availableVersion - > {}",
                    ToText(isUpdateAvailable), available));
    return isUpdateAvailable;
}

std::shared_ptr<AppStatus> AppStatusObject::GetCurrentAppStatus(const std::string& appName) const {
    Log::Info("$[ZelvoHubXR] GetCurrentAppStatus " + appName);
    const auto found = std::ranges::find(appStatusList, appName, &AppStatus::appName);
    return found == appStatusList.end() ? nullptr : *found;
}

void AppStatusObject::UpdateAppStatus(const std::string& appName) const {
    const auto status = GetCurrentAppStatus(appName);
    if (!status) return;
    const bool isInstalled = IsAppInstalled(appName);
    const bool isDownloaded = IsAppDownloaded(appName);
    status->UpdateStatus(isInstalled, isDownloaded, IsUpdateAvailableForApp(appName));
}

void AppStatusCreator::Describe(Type<AppStatusCreator>& type) {
    type.Field("appStatusObject", &AppStatusCreator::appStatusObject)
        .Field("appInfoDataObject", &AppStatusCreator::appInfoDataObject)
        .Field("currentHeadset", &AppStatusCreator::currentHeadset)
        .Operation("Create", &AppStatusCreator::Create);
}

Event<>& AppStatusCreator::OnAppStatusCreated() {
    struct Statics {
        Event<> created;
    };
    return App().Shared<Statics>().created;
}

void AppStatusCreator::Create() {
    const std::string headsetName = NameOf(currentHeadset->Value());
    auto& statuses = appStatusObject->appStatusList;
    statuses.clear();
    for (const AppInfoList entries = appInfoDataObject->AppInfoData(); const AppInfo& entry : *entries) {
        Contained(Ref(this), [&] {
            std::optional<Versions> versions;
            if (!ReadEntry(entry, [&] { versions = entry.ParseVersions(); })) return;
            if (!versions || !versions->ForHeadset(headsetName) ||
                !appInfoDataObject->GetVariant(entry.AppName, *versions))
                return;
            statuses.push_back(std::make_shared<AppStatus>(entry.AppName, appStatusObject));
        });
    }
    OnAppStatusCreated().Invoke();
}

void CurrentAppData::Describe(Type<CurrentAppData>& type) {
    type.Field("appName", &CurrentAppData::appName)
        .Field("bundleId", &CurrentAppData::bundleId)
        .Field("url", &CurrentAppData::url)
        .Field("fileName", &CurrentAppData::fileName)
        .Field("version", &CurrentAppData::version);
}

} // namespace Zelvo::Hub
