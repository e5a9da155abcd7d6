#pragma once

#include "hub/catalogue/IAppInfoDataFilter.h"
#include "state/variables/StringVariable.h"

namespace ZelvoRarOD::Managers {

/// Loads the catalogue of the user's group and platform version, from the server or else from the user's copy on the
/// device, and announces it once the filters have run.
class AppInfoDataGetter : public Component {
public:
    static void Describe(Type<AppInfoDataGetter>& type);

    /// The cache file of all getters, in the persistent folder. While it is empty there is no cache.
    static const std::string& fileName();

    /// The outcome is announced by AppInfoDataObject's events, and then by OnAppInfoDataLoadingFinished.
    OwnedAsync<> GetProducts();
    /// An empty user id keeps the earlier name; one that is not safe in a path leaves none.
    void CreateFileName();
    std::string ResolveEndpoint() const;
    /// None when the server gives no list, for whatever reason.
    OwnedAsync<AppInfoList> GetAppInfo(std::string endPoint) const;

    /// Raised at the end of every load, also of one that failed.
    SceneEvent<> OnAppInfoDataLoadingFinished;

private:
    friend class AppInfoDataGetterDebug;

    /// None when there is neither an answer nor a cache.
    OwnedAsync<AppInfoList> FetchOrRecall();
    void Announce(AppInfoList catalogue);
    void AnnounceFailure();

    std::string prefixFileName = "RarODProducts";
    std::string hubAppName = "ZelvoPlatform";
    Ref<StringVariable> currentUrl, currentEndpoint;
    Ref<StringVariable> groupName, platformVersion, currentUserId;
    Ref<StringVariable> refreshEndpoint, machineId, accessToken, refreshToken; ///< Not used.
    std::vector<Ref<IAppInfoDataFilter>> activeFilters;
    Ref<AppInfoDataObject> appInfoDataObject;
    Ref<AppInfoObject> hubInfoObject;
};

/// Lets a developer load any group's catalogue, through the getter on the same object.
class AppInfoDataGetterDebug : public Component {
public:
    static void Describe(Type<AppInfoDataGetterDebug>& type);
    void Test_GetProducts();

private:
    std::string currentUrl, groupName, platformVersion;
};

} // namespace ZelvoRarOD::Managers
