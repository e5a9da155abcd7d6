/*
 * Refreshes the locally kept path of the hub from the web API, in two lookups where the second
 * needs the client code given by the first. The result is laid over the shipped seed and written
 * to the persistent file. A failure on the way ends the update quietly.
 */
#include "records/handoff/HubAppManager.h"

#include "base/files/Files.h"
#include "base/text/Encoding.h"
#include "services/http/ApiController.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::ProjectConfiguration::HubApp {
namespace {

// Applies to each request, so the two lookups together can take about ten seconds.
constexpr double TimeoutMilliseconds = 5000;

/// The body of a successful answer to a GET of these segments.
Async<OptionalText> LookUp(std::string serverUrl, std::vector<std::string> segments) {
    // The segments "Subscriptions", "M1" and "ClientCode" give
    // "/ZelvoAPI/Subscriptions/M1/ClientCode". Escaping each one by itself keeps a slash inside a
    // value from adding a level.
    std::string path = "/ZelvoAPI";
    for (const std::string& segment : segments) {
        if (segment == "." || segment == "..") co_return std::nullopt; // no escape keeps these from moving the path
        path += "/" + EscapeUriData(segment);
    }
    const Utils::ApiResponse response =
        co_await Utils::ApiController().GetDataFromAPI(serverUrl, path, TimeoutMilliseconds);
    co_return response.succeeded ? OptionalText(response.data) : std::nullopt;
}

Async<OptionalText> LookUpHubPath() {
    const std::string machineId = LoadAsset<StringVariable>("MachineID")->Text();
    const std::string serverUrl = LoadAsset<StringVariable>("ProductionURL")->Text();
    const OptionalText clientCode = co_await LookUp(serverUrl, {"Subscriptions", machineId, "ClientCode"});
    if (!clientCode) co_return std::nullopt;
    co_return co_await LookUp(serverUrl,
                              {"HubApps", *clientCode, App().GetSettings().productName, "AppPathWithProductName"});
}

} // namespace

HubAppDTO HubAppManager::GetHubAppInfo(const std::string& path) {
    return Files::Exists(path) ? ParseJson<HubAppDTO>(Files::ReadText(path, LargestFile)) : HubAppDTO();
}

bool HubAppManager::IsKept() {
    const std::string path = HubAppInfoPersistentPath();
    try {
        // Parsed only for the exception that a damaged file throws; the result is dropped.
        GetHubAppInfo(path);
        return Files::Exists(path);
    } catch (const std::exception& error) {
        // Errors other than damage go on to UpdateLocalHubAppDefinition, which then skips its
        // write and leaves the unreadable file alone.
        if (!IsDamage(error)) throw;
        return !SetAsideDamaged(path, error.what());
    }
}

Async<> HubAppManager::UpdateLocalHubAppDefinition() {
    try {
        const OptionalText hubPath = co_await LookUpHubPath();
        HubAppDTO info = GetHubAppInfo(HubAppInfoStreamingPath());
        if (hubPath) info.AppPath = hubPath;
        // IsKept runs even when there is an answer, because it must set a damaged file aside
        // before the write. Without an answer a kept file stays, so that the seed does not replace
        // a path learned earlier.
        if (const bool isKept = IsKept(); hubPath || !isKept) {
            Files::Replace(HubAppInfoPersistentPath(), ToJson(info).Dump(JsonStyle::Indented));
        }
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // Nothing depends on the file being fresh, and the next start tries again.
    }
}

} // namespace Zelvo::ProjectConfiguration::HubApp
