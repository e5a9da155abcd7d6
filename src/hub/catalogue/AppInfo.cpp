#include "hub/catalogue/AppInfo.h"

namespace ZelvoRarOD::Data::Models {

void Variant::Describe(Type<Variant>& type) {
    type.Field("platform", &Variant::platform)
        .Field("target", &Variant::target)
        .Field("state", &Variant::state)
        .Field("version", &Variant::version)
        .Field("bundleId", &Variant::bundleId)
        .Field("filename", &Variant::filename);
}

void Variant::Debug() const {
    Log::Info("[ZelvoHubXR] Variant Debug");
    const Json fields = ToJson(*this);
    for (const auto& [name, value] : fields.Members()) Log::Info(name + ": " + value.Scalar());
}

void Versions::Describe(Type<Versions>& type) {
    type.Field("downloadUrlBase", &Versions::downloadUrlBase).Field("variants", &Versions::variants);
}

std::optional<Variant> Versions::ForHeadset(std::string_view headsetName) const {
    return Find([&](const std::string& platform) { return Contains(headsetName, platform); });
}

std::optional<Variant> Versions::Find(const std::function<bool(const std::string&)>& fits) const {
    for (const Variant& variant : variants) {
        if (variant.platform && fits(*variant.platform)) return variant;
    }
    return std::nullopt;
}

void ImageModel::Describe(Type<ImageModel>& type) {
    type.Field("DownloadUrlBase", &ImageModel::DownloadUrlBase).Field("Images", &ImageModel::Images);
}

std::string ImageModel::UrlOf(const std::string& key) const {
    const std::string* path = Images.Find(key);
    return path ? DownloadUrlBase + *path : DownloadUrlBase;
}

void AppInfo::Describe(Type<AppInfo>& type) {
    type.Field("Id", &AppInfo::Id)
        .Field("Visible", &AppInfo::Visible)
        .Field("ComingSoon", &AppInfo::ComingSoon)
        .Field("AppName", &AppInfo::AppName)
        .Field("AppNameToDisplay", &AppInfo::AppNameToDisplay)
        .Field("Versions", &AppInfo::Versions)
        .Field("MoreInfo", &AppInfo::MoreInfo)
        .Field("Images", &AppInfo::Images)
        .Field("CompanyName", &AppInfo::CompanyName)
        .Field("LastCompanionVersion", &AppInfo::LastCompanionVersion);
}

std::optional<Versions> AppInfo::ParseVersions() const {
    return Versions ? ParseJson<std::optional<Models::Versions>>(*Versions) : std::nullopt;
}

bool ReadEntry(const AppInfo& entry, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const JsonError& error) {
        Log::Warning(fmt::format("The catalogue's entry {:?} is passed over: {}", entry.AppName, error.what()));
        return false;
    }
}

AppInfoList ParseAppInfoList(std::string_view json) { return ParseJson<std::shared_ptr<std::vector<AppInfo>>>(json); }

} // namespace ZelvoRarOD::Data::Models
