/*
 * Applies a configuration in two steps that share networkLevelDTOByName: LoadLevels indexes the
 * configured levels by name, and SetDTOValuesIntoVariables looks up each level asset there and
 * copies its limit. Run alone, the second step would find an empty or outdated index.
 * NetworkLevel::Evaluate compares against the copied limits.
 */
#include "services/network/NetworkLevelsSetter.h"

namespace Zelvo::Utils::NetworkChecker {

void NetworkLevelDTO::Describe(Type<NetworkLevelDTO>& type) {
    type.Field("levelName", &NetworkLevelDTO::levelName)
        .Field("minPingsCompleted", &NetworkLevelDTO::minPingsCompleted)
        .Field("maxTotalRTT", &NetworkLevelDTO::maxTotalRTT)
        .Field("maxRequestTime", &NetworkLevelDTO::maxRequestTime)
        .Field("maxAverageLatency", &NetworkLevelDTO::maxAverageLatency);
}

void NetworkConfigurationDTO::Describe(Type<NetworkConfigurationDTO>& type) {
    type.Field("pings", &NetworkConfigurationDTO::pings)
        .Field("pingTimeOut", &NetworkConfigurationDTO::pingTimeOut)
        .Field("pingsPacketCheckAwait", &NetworkConfigurationDTO::pingsPacketCheckAwait)
        .Field("networkLevels", &NetworkConfigurationDTO::networkLevels);
}

void NetworkLevelsSetter::Describe(Type<NetworkLevelsSetter>& type) {
    using Self = NetworkLevelsSetter;
    type.Field("networkConfigurationDtoFromServer", &Self::networkConfigurationDtoFromServer)
        .Field("networkLevels", &Self::networkLevels)
        .Field("networkConfPingsVariable", &Self::networkConfPingsVariable)
        .Field("networkConfPingTimeOutVariable", &Self::networkConfPingTimeOutVariable)
        .Field("networkConfPingsPacketCheckAwaitVariable", &Self::networkConfPingsPacketCheckAwaitVariable)
        .Field("OnLevelsSetted", &Self::OnLevelsSetted)
        .Operation("LoadLevels", &Self::LoadLevels)
        .Operation("SetDTOValuesIntoVariables", &Self::SetDTOValuesIntoVariables);
}

void NetworkLevelsSetter::LoadLevels() {
    // Cleared before the configuration is looked at, so entries of an earlier one do not remain
    // when there is none now.
    networkLevelDTOByName.Clear();
    const auto configuration = networkConfigurationDtoFromServer->Value();
    if (!configuration) {
        DebugManager::LogWarning("NetworksLevelsFile not found. Using default config");
        // Listeners are told here too, so they can go on with the limits that the assets already
        // hold.
        OnLevelsSetted.Invoke();
        return;
    }
    for (const NetworkLevelDTO& level : configuration->networkLevels) networkLevelDTOByName.Set(level.levelName, level);
}

void NetworkLevelsSetter::SetDTOValuesIntoVariables() {
    const auto configuration = networkConfigurationDtoFromServer->Value();
    // Returns without raising the event, because LoadLevels has already raised it for this case.
    if (!configuration) return;

    for (const Ref<NetworkLevel>& level : networkLevels) {
        // The names must match exactly. A level with no entry keeps its limit, and an entry with
        // no level is ignored.
        if (const NetworkLevelDTO* given = networkLevelDTOByName.Find(level->levelName))
            level->maxRequestTime = given->maxRequestTime;
    }
    networkConfPingsVariable->SetValue(configuration->pings);
    networkConfPingTimeOutVariable->SetValue(configuration->pingTimeOut);
    networkConfPingsPacketCheckAwaitVariable->SetValue(configuration->pingsPacketCheckAwait);
    // Raised last, so listeners read the new limits and ping values.
    OnLevelsSetted.Invoke();
}

} // namespace Zelvo::Utils::NetworkChecker
