#pragma once

#include "engine/Engine.h"

namespace Zelvo::ProjectConfiguration::HubApp {

/// What HubApp.json holds.
struct HubAppDTO {
    static void Describe(Type<HubAppDTO>& type) { type.Field("AppPath", &HubAppDTO::AppPath); }

    OptionalText AppPath;
};

/// Asks the API where the hub of this device's organisation lives, and keeps the answer in HubApp.json.
class HubAppManager {
public:
    /// The seed that ships with the application.
    static std::string HubAppInfoStreamingPath() {
        return App().GetSettings().streamingAssetsFolder + "/Definitions/HubApp.json";
    }
    static std::string HubAppInfoPersistentPath() { return App().PersistentDataPath() + "/HubApp.json"; }

    /// The most that the file is read to: it holds one path.
    static constexpr std::int64_t LargestFile = std::int64_t{1} << 20;

    /// Without a path when there is no such file. Throws when there is one that cannot be read.
    static HubAppDTO GetHubAppInfo(const std::string& path);
    /// Whether the kept file is there and may be written over. One that is damaged is set aside, with a warning, and is
    /// then made anew; one that cannot be read, or moved, is left. Throws FileError.
    static bool IsKept();
    /// Runs after the first scene has loaded, and never fails. Without an answer the file stays, or begins as the seed.
    static Async<> UpdateLocalHubAppDefinition();
};

} // namespace Zelvo::ProjectConfiguration::HubApp
