#include "hub/catalogue/AppInfoDataObject.h"

namespace ZelvoRarOD::Data {
namespace {

struct CatalogueEvents {
    Event<> loaded, failed;
};

/// The text in which a build's platform is looked for, in lower case.
std::string HeadsetFamilyOf(const std::string& headsetInfo) {
    const std::string lower = ToLower(headsetInfo);
    if (Contains(lower, "oculus") || Contains(lower, "meta")) return "quest";
    return Contains(headsetInfo, "A94Y0") ? "pico" : lower;
}

} // namespace

void AppInfoDataObject::Describe(Type<AppInfoDataObject>& type) {
    type.Field("currentHeadset", &AppInfoDataObject::currentHeadset)
        .Operation("Loaded", &AppInfoDataObject::Loaded)
        .Operation("ErrorLoading", &AppInfoDataObject::ErrorLoading);
}

Event<>& AppInfoDataObject::OnProductsLoaded() { return App().Shared<CatalogueEvents>().loaded; }
Event<>& AppInfoDataObject::OnErrorLoadingProducts() { return App().Shared<CatalogueEvents>().failed; }

void AppInfoDataObject::SetAppInfoData(AppInfoList entries) {
    _entriesByName.clear();
    _passedOver.clear();
    appInfoData = entries ? std::move(entries) : std::make_shared<const std::vector<AppInfo>>();
    for (const AppInfo& entry : *appInfoData) _entriesByName.try_emplace(entry.AppName, Entry{&entry, std::nullopt});
}

void AppInfoDataObject::KeepOnly(const std::function<bool(const AppInfo&)>& passes) {
    const AppInfoList all = appInfoData;
    auto kept = std::make_shared<std::vector<AppInfo>>();
    std::ranges::copy_if(*all, std::back_inserter(*kept), passes);
    SetAppInfoData(std::move(kept));
}

std::shared_ptr<const AppInfo> AppInfoDataObject::GetAppInfo(const std::string& appName) const {
    const auto found = _entriesByName.find(appName);
    return found == _entriesByName.end() ? nullptr : std::shared_ptr<const AppInfo>(appInfoData, found->second.info);
}

OptionalText AppInfoDataObject::GetDisplayName(const std::string& appName) const {
    return TextOf(appName, &AppInfo::AppNameToDisplay);
}

OptionalText AppInfoDataObject::GetDescription(const std::string& appName) const {
    return TextOf(appName, &AppInfo::MoreInfo);
}

OptionalText AppInfoDataObject::GetLastCompanionVersion(const std::string& appName) const {
    return TextOf(appName, &AppInfo::LastCompanionVersion);
}

std::optional<Variant> AppInfoDataObject::GetVariant(const std::string& appName) const {
    return GetVariant(appName, GetVersions(appName));
}

std::optional<Variant> AppInfoDataObject::GetVariant(const std::string& appName, const Versions& versions) const {
    std::optional<Variant> variant = versions.ForHeadset(NameOf(currentHeadset->Value()));
    if (!variant || variant->bundleId != App().GetSettings().identifier) return variant;
    if (_passedOver.insert(appName).second) {
        Log::Warning(fmt::format("The catalogue's entry {:?} is passed over: its package {:?} is the hub's own.",
                                 appName, variant->bundleId));
    }
    return std::nullopt;
}

OptionalText AppInfoDataObject::GetBaseDownloadUrl(const std::string& appName) const {
    return GetVersions(appName).downloadUrlBase;
}

std::string AppInfoDataObject::GetVersion(const std::string& appName) const {
    return GetVariant(appName).value_or(Variant()).version;
}

std::string AppInfoDataObject::GetBundleId(const std::string& appName) const {
    return GetVariant(appName).value_or(Variant()).bundleId;
}

std::string AppInfoDataObject::GetFileName(const std::string& appName) const {
    return GetVariant(appName).value_or(Variant()).filename;
}

bool AppInfoDataObject::IsAvailableToHeadset(const std::string& appName, const std::string& headsetInfo) const {
    const std::string headset = HeadsetFamilyOf(headsetInfo);
    const auto variant =
        GetVersions(appName).Find([&](const std::string& platform) { return Contains(headset, ToLower(platform)); });
    return variant && variant->platform != "windows";
}

std::optional<ImageModel> AppInfoDataObject::GetImages(const std::string& appName) const {
    const OptionalText json = TextOf(appName, &AppInfo::Images);
    return json ? ParseJson<std::optional<ImageModel>>(*json) : std::nullopt;
}

std::string AppInfoDataObject::GetThumbnailUrl(const std::string& appName) const {
    return GetImageUrl(appName, "platform", "GetThumbnailUrl");
}

std::string AppInfoDataObject::GetLibraryImageUrl(const std::string& appName) const {
    return GetImageUrl(appName, "library", "GetLibraryImageUrl");
}

std::optional<std::vector<std::string>> AppInfoDataObject::GetSimulationImageUrls(const std::string& appName) const {
    const std::optional<ImageModel> images = GetImages(appName);
    if (!images) return std::nullopt;
    std::vector<std::string> urls;
    for (const auto& [key, path] : images->Images) {
        if (Contains(key, "simulation")) urls.push_back(images->DownloadUrlBase + path);
    }
    return urls;
}

OptionalText AppInfoDataObject::TextOf(const std::string& appName, OptionalText AppInfo::* field) const {
    const auto entry = GetAppInfo(appName);
    return entry ? (*entry).*field : std::nullopt;
}

Versions AppInfoDataObject::GetVersions(const std::string& appName) const {
    const auto found = _entriesByName.find(appName);
    if (found == _entriesByName.end()) return Versions();
    Entry& entry = found->second;
    // Versions that cannot be read throw again at every ask, as they did at the first.
    if (!entry.versions) entry.versions = entry.info->ParseVersions().value_or(Versions());
    return *entry.versions;
}

std::string AppInfoDataObject::GetImageUrl(const std::string& appName, const std::string& key,
                                           std::string_view query) const {
    if (const std::optional<ImageModel> images = GetImages(appName)) return images->UrlOf(key);
    Log::Warning(fmt::format("[AppInfoDataObject][{}] Get images to app {} return null", query, appName));
    return "";
}

} // namespace ZelvoRarOD::Data
