#pragma once

#include "hub/Namespaces.h"

namespace ZelvoRarOD::Data::Models {

/// One build of an application.
struct Variant {
    static void Describe(Type<Variant>& type);
    /// Logs every field.
    void Debug() const;

    OptionalText platform; ///< "pico", "quest", "windows"... None fits no headset.
    std::string target, state, version;
    std::string bundleId; ///< The package id.
    std::string filename; ///< The installer, under Versions::downloadUrlBase.
};

/// The builds of an application.
struct Versions {
    static void Describe(Type<Versions>& type);
    /// The first build whose platform is part of the headset's name.
    std::optional<Variant> ForHeadset(std::string_view headsetName) const;
    std::optional<Variant> Find(const std::function<bool(const std::string& platform)>& fits) const;

    OptionalText downloadUrlBase;
    std::vector<Variant> variants;
};

/// The pictures of an application.
struct ImageModel {
    static void Describe(Type<ImageModel>& type);
    /// DownloadUrlBase alone for a key that is missing.
    std::string UrlOf(const std::string& key) const;

    std::string DownloadUrlBase;
    OrderedMap<std::string, std::string> Images;
};

/// One entry of the catalogue, as the server sends it and the cache keeps it.
struct AppInfo {
    static void Describe(Type<AppInfo>& type);
    std::string ToString() const { return ToText(Id) + " - " + AppName; }
    /// None for an entry without builds. Throws JsonError when they are malformed.
    std::optional<Models::Versions> ParseVersions() const;

    OptionalText Id;
    bool Visible = false;
    bool ComingSoon = false;
    std::string AppName; ///< The key of every query.
    OptionalText AppNameToDisplay;
    OptionalText Versions; ///< A Models::Versions, as JSON.
    OptionalText MoreInfo;
    OptionalText Images; ///< An ImageModel, as JSON.
    OptionalText CompanyName;
    OptionalText LastCompanionVersion;
};

/// Never edited, so whoever holds one keeps a consistent catalogue, on any thread.
using AppInfoList = std::shared_ptr<const std::vector<AppInfo>>;

/// Runs `action`, which reads something of `entry`, such as its builds or its pictures. When that is malformed
/// (JsonError), warns that the entry is passed over, with its name, and gives false; other exceptions go on.
bool ReadEntry(const AppInfo& entry, const std::function<void()>& action);

/// None for "null". Throws JsonError for all else that is not a list of entries.
AppInfoList ParseAppInfoList(std::string_view json);

} // namespace ZelvoRarOD::Data::Models
