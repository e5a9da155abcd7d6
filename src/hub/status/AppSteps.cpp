#include "hub/status/AppSteps.h"

#include "base/files/Path.h"
#include "engine/net/WebClient.h"
#include "hub/installers/InstallerFiles.h"
#include "hub/settings/PreferenceKeys.h"
#include "services/runtime/VersionComparer.h"
#include "state/variables/BoolVariable.h"

namespace Zelvo::Hub::AppSteps {

bool IsStandaloneHeadset(std::string_view headsetName) {
    return headsetName == "pico" || headsetName == "quest" || headsetName == "focus";
}

bool IsUpdate(std::string_view installedVersion, std::string_view availableVersion) {
    return Builds::VersionComparer::CompareVersionNumber(installedVersion, availableVersion) ==
           Builds::VersionNumberComparison::OtherVersionBigger;
}

std::string InstallerName(Ref<AppInfoDataObject> catalogue, const std::string& appName) {
    return Path::FileName(catalogue->GetFileName(appName));
}

std::string ConnectionTestUrl() {
    const Json* url = App().GetSettings().Find("servers.connectionTest");
    return url ? url->Scalar() : "";
}

Async<bool> IsInternetConnectionAvailable() {
    try {
        co_await WebClient::AwaitOpen(ConnectionTestUrl());
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

Async<bool> Download(FileLoader loader, Ref<AppInfoDataObject> catalogue, std::string appName) {
    const std::string url = ToText(catalogue->GetBaseDownloadUrl(appName)) + catalogue->GetFileName(appName);
    const std::string path =
        co_await loader.LoadLatest(url, InstallerFiles::Folder(), InstallerName(catalogue, appName));
    co_return !path.empty();
}

std::optional<bool> IsTraining() {
    const auto variable = LoadAsset<BoolVariable>("TrainingMode/IsTraining");
    return variable ? std::optional(variable->Value()) : std::nullopt;
}

void NoteLaunch() {
    Preferences& preferences = App().GetPreferences();
    preferences.SetInt(PreferenceKeys::UserBackFromOtherApp, 1);
    preferences.SetInt(PreferenceKeys::ExecutionFromSimulationMode, 1);
    preferences.Save();
}

} // namespace Zelvo::Hub::AppSteps
