#include "hub/catalogue/AppInfoDataGetter.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Encoding.h"
#include "hub/settings/Console.h"
#include "services/http/HttpClientBuilder.h"
#include "services/http/Secrets.h"

namespace ZelvoRarOD::Managers {
namespace {

struct Statics {
    std::string fileName;
};

void WriteCacheInBackground(std::string path, AppInfoList catalogue) {
    App().Workers().Post([path = std::move(path), catalogue = std::move(catalogue)] {
        try {
            Files::Replace(path, ToJson(*catalogue).Dump(JsonStyle::Indented));
        } catch (const FileError& error) {
            Log::Warning(error.what());
        }
    });
}

/// One that is damaged is set aside, with a warning, and throws.
AppInfoList ReadCache(const std::string& path) {
    try {
        AppInfoList catalogue = ParseAppInfoList(Files::ReadText(path, Zelvo::Hub::LargestLocalCopy()));
        if (!catalogue) throw JsonError("the cache holds no catalogue");
        return catalogue;
    } catch (const std::exception& error) {
        if (IsDamage(error)) SetAsideDamaged(path, error.what());
        throw;
    }
}

} // namespace

void AppInfoDataGetter::Describe(Type<AppInfoDataGetter>& type) {
    using Self = AppInfoDataGetter;
    type.Field("prefixFileName", &Self::prefixFileName)
        .Field("hubAppName", &Self::hubAppName)
        .Field("currentUrl", &Self::currentUrl)
        .Field("currentEndpoint", &Self::currentEndpoint)
        .Field("refreshEndpoint", &Self::refreshEndpoint)
        .Field("groupName", &Self::groupName)
        .Field("platformVersion", &Self::platformVersion)
        .Field("currentUserId", &Self::currentUserId)
        .Field("machineId", &Self::machineId)
        .Field("accessToken", &Self::accessToken)
        .Field("refreshToken", &Self::refreshToken)
        .Field("activeFilters", &Self::activeFilters)
        .Field("OnAppInfoDataLoadingFinished", &Self::OnAppInfoDataLoadingFinished)
        .Field("appInfoDataObject", &Self::appInfoDataObject)
        .Field("hubInfoObject", &Self::hubInfoObject)
        .Operation("GetProducts", &Self::GetProducts)
        .Operation("CreateFileName", &Self::CreateFileName);
}

const std::string& AppInfoDataGetter::fileName() { return App().Shared<Statics>().fileName; }

OwnedAsync<> AppInfoDataGetter::GetProducts() {
    CreateFileName();
    AppInfoList catalogue;
    try {
        catalogue = co_await FetchOrRecall();
    } catch (const std::exception& error) {
        AnnounceFailure();
        Log::Info(fmt::format("Exception: {}", error.what()));
        co_return;
    }
    if (catalogue) {
        Announce(std::move(catalogue));
    } else {
        Log::Error("[AppInfoDataGetter]: API returned null and no local cache found. Cannot load products.");
        AnnounceFailure();
    }
}

void AppInfoDataGetter::CreateFileName() {
    const std::string userId = currentUserId->Text();
    if (userId.empty()) {
        Log::Error("[AppInfoDataGetter]: CurrentUserId is empty or null, check it");
        return;
    }
    App().Shared<Statics>().fileName = Path::IsSafeName(userId) ? prefixFileName + "_" + userId + ".json" : "";
}

std::string AppInfoDataGetter::ResolveEndpoint() const {
    return currentEndpoint->Text() + "/" + EscapeUriData(groupName->Text()) + "/" +
           EscapeUriData(platformVersion->Text());
}

OwnedAsync<AppInfoList> AppInfoDataGetter::GetAppInfo(std::string endPoint) const {
    const std::string url = currentUrl->Text();
    DebugManager::Log("GetAppInfo -> " + url + endPoint);
    try {
        const HTTPResponse response =
            co_await HttpClientBuilder().WithUrl(url).WithEndpoint(endPoint).WithTimeOutDefault().BuildAsync();
        if (!response.succeeded) co_return nullptr;
        DebugManager::Log(ShownBody(response.data));
        co_return ParseAppInfoList(response.data);
    } catch (const std::exception& error) {
        DebugManager::Log(fmt::format("Exception: {}", error.what()));
        co_return nullptr;
    }
}

OwnedAsync<AppInfoList> AppInfoDataGetter::FetchOrRecall() {
    const bool hasCache = !fileName().empty();
    const std::string cachePath = Path::Join(App().PersistentDataPath(), fileName());

    const AppInfoList fetched = co_await GetAppInfo(ResolveEndpoint());
    if (!hasCache) co_return fetched;
    if (!fetched) co_return Files::Exists(cachePath) ? ReadCache(cachePath) : nullptr;
    WriteCacheInBackground(cachePath, fetched);
    co_return fetched;
}

void AppInfoDataGetter::Announce(AppInfoList catalogue) {
    appInfoDataObject->SetAppInfoData(std::move(catalogue));
    hubInfoObject->appInfo = appInfoDataObject->GetAppInfo(hubAppName);
    for (const Ref<IAppInfoDataFilter>& filter : activeFilters) filter->Filter(appInfoDataObject);
    appInfoDataObject->Loaded();
    OnAppInfoDataLoadingFinished.Invoke();
}

void AppInfoDataGetter::AnnounceFailure() {
    appInfoDataObject->ErrorLoading();
    OnAppInfoDataLoadingFinished.Invoke();
}

void AppInfoDataGetterDebug::Describe(Type<AppInfoDataGetterDebug>& type) {
    using Self = AppInfoDataGetterDebug;
    type.Field("currentUrl", &Self::currentUrl)
        .Field("groupName", &Self::groupName)
        .Field("platformVersion", &Self::platformVersion)
        .Operation("Test_GetProducts", &Self::Test_GetProducts);
}

void AppInfoDataGetterDebug::Test_GetProducts() {
    const Ref<AppInfoDataGetter> getter = GetComponent<AppInfoDataGetter>();
    getter->currentUrl->SetValue(currentUrl);
    getter->groupName->SetValue(groupName);
    getter->platformVersion->SetValue(platformVersion);
    getter->GetProducts();
}

} // namespace ZelvoRarOD::Managers
