#pragma once

#include "hub/catalogue/AppInfo.h"
#include "state/variables/ObjectVariables.h"

#include <set>

namespace ZelvoRarOD::Data {

using ProductsLoadedHandler = Callback<>;

/// Holds the loaded catalogue, and answers what the rest of the hub asks about an application.
///
/// Names are compared exactly, and the first entry of a name counts. A query that needs an entry's builds or pictures
/// parses them anew, and throws JsonError when they are malformed.
class AppInfoDataObject : public Asset {
public:
    static void Describe(Type<AppInfoDataObject>& type);

    // There is one catalogue, whichever asset announces it.
    static Event<>& OnProductsLoaded();
    static Event<>& OnErrorLoadingProducts();
    void Loaded() { OnProductsLoaded().Invoke(); }
    void ErrorLoading() { OnErrorLoadingProducts().Invoke(); }

    /// Never none.
    AppInfoList AppInfoData() const { return appInfoData; }
    /// None counts as empty.
    void SetAppInfoData(AppInfoList entries);
    /// Puts a new list in place, of the entries that pass, in their order.
    void KeepOnly(const std::function<bool(const AppInfo&)>& passes);

    /// None for an unknown name. The entry outlives the list that it came from.
    std::shared_ptr<const AppInfo> GetAppInfo(const std::string& appName) const;
    OptionalText GetDisplayName(const std::string& appName) const;
    OptionalText GetDescription(const std::string& appName) const;
    OptionalText GetLastCompanionVersion(const std::string& appName) const;

    /// The first build whose platform is part of the current headset's name. None, with a warning, when its package is
    /// the hub's own: a simulation of that id would take the hub's place, and its data with it.
    std::optional<Variant> GetVariant(const std::string& appName) const;
    /// The same, of the entry's versions where the caller has parsed them already.
    std::optional<Variant> GetVariant(const std::string& appName, const Versions& versions) const;
    OptionalText GetBaseDownloadUrl(const std::string& appName) const;
    // Of GetVariant; empty when there is none.
    std::string GetVersion(const std::string& appName) const;
    std::string GetBundleId(const std::string& appName) const;
    std::string GetFileName(const std::string& appName) const;
    /// `headsetInfo` is a device or model name. A build for Windows does not count.
    bool IsAvailableToHeadset(const std::string& appName, const std::string& headsetInfo) const;

    std::optional<ImageModel> GetImages(const std::string& appName) const;
    // Empty, with a warning, for an application without pictures.
    std::string GetThumbnailUrl(const std::string& appName) const;
    std::string GetLibraryImageUrl(const std::string& appName) const;
    /// In the catalogue's order; none for an application without pictures.
    std::optional<std::vector<std::string>> GetSimulationImageUrls(const std::string& appName) const;

    Ref<AssetObjectVariable> currentHeadset;

protected:
    void OnEnable() override { SetAppInfoData(nullptr); }

private:
    OptionalText TextOf(const std::string& appName, OptionalText AppInfo::* field) const;
    /// Empty for an application without builds. Each entry's are parsed once, when first asked for.
    Versions GetVersions(const std::string& appName) const;
    std::string GetImageUrl(const std::string& appName, const std::string& key, std::string_view query) const;

    /// An entry of the list, which never changes while it is held, and its versions once parsed.
    struct Entry {
        const AppInfo* info;
        std::optional<Versions> versions;
    };

    AppInfoList appInfoData;
    mutable std::unordered_map<std::string_view, Entry> _entriesByName; ///< Points into appInfoData.
    mutable std::set<std::string> _passedOver; ///< Entries whose warning has been given, since the last load.
};

/// Holds the hub's own entry of the catalogue, which the filters usually take out of the list.
class AppInfoObject : public Asset {
public:
    std::shared_ptr<const AppInfo> appInfo; ///< None until a catalogue that lists the hub has been loaded.
};

} // namespace ZelvoRarOD::Data
