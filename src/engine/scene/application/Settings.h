#pragma once

#include "base/json/Json.h"

#include <string>
#include <vector>

namespace Zelvo::Engine {

/// The numbers are stored in scenes and compared by the platform relays.
enum class Platform { MacEditor = 0, Windows = 2, Android = 11 };

enum class HeadsetFamily { None, Pico, Quest };

/// What a build is. Fixed for the life of its Application.
struct Settings {
    std::string identifier = "com.Zelvo.Application";
    std::string productName = "Application";
    std::string version = "1.0.0";
    std::string edition; ///< The symbol of a special edition; empty for the ordinary one.
    bool isDevelopment = false;
    bool isEditor = false;
    Platform platform = Platform::Android;
    HeadsetFamily headsetFamily = HeadsetFamily::Pico;

    /// Each may hold `scenes/`, `templates/` and `assets/`. The first that has a name wins.
    std::vector<std::string> contentFolders;
    /// Files that ship with the application and are read as they are.
    std::string streamingAssetsFolder;
    /// Where the application is installed. What it writes goes to Application::PersistentDataPath.
    std::string dataFolder;
    /// Folders below Application::PersistentDataPath, relative to it, whose files are named by servers: the sweep at
    /// the start, which deletes what a write killed before its rename left, passes over them, since there a name says
    /// nothing of who wrote the file.
    std::vector<std::string> serverNamedFolders;

    std::vector<std::pair<std::string, int>> layers{{"Default", 0}, {"Ignore Raycast", 2}, {"UI", 5}};
    /// Whether the log is also written to the standard error stream.
    bool echoLog = true;

    /// What differs between deployments, such as addresses and secrets. Files read it as `setting:servers.catalogue`.
    Json values = Json::Object();

    /// The entry of `values` under a dotted key, or null.
    const Json* Find(std::string_view key) const;
};

} // namespace Zelvo::Engine
