#pragma once

#include "services/network/NetworkLevel.h"
#include "state/plugins/DeserializePlugin.h"
#include "state/variables/IntVariable.h"

namespace Zelvo::Utils::NetworkChecker {

/// One level of the configuration file. Only `maxRequestTime` is applied.
struct NetworkLevelDTO {
    static void Describe(Type<NetworkLevelDTO>& type);

    std::string levelName;
    int minPingsCompleted = 0, maxTotalRTT = 0, maxRequestTime = 0;
    float maxAverageLatency = 0;
};

/// The level configuration file.
struct NetworkConfigurationDTO {
    static void Describe(Type<NetworkConfigurationDTO>& type);

    int pings = 0, pingTimeOut = 0, pingsPacketCheckAwait = 0;
    std::vector<NetworkLevelDTO> networkLevels;
};

class NetworkConfigurationDTOVariable : public ScriptableVariableOf<std::shared_ptr<NetworkConfigurationDTO>> {};
class NetworkConfigurationDTODeserializePlugin : public DeserializePlugin<std::shared_ptr<NetworkConfigurationDTO>> {};

/// Copies a downloaded configuration into the level assets of the same names: LoadLevels, then
/// SetDTOValuesIntoVariables. OnLevelsSetted is raised once, by the first when there is no configuration.
class NetworkLevelsSetter : public Component {
public:
    static void Describe(Type<NetworkLevelsSetter>& type);

    void LoadLevels();
    void SetDTOValuesIntoVariables();

    SceneEvent<> OnLevelsSetted;

private:
    Ref<NetworkConfigurationDTOVariable> networkConfigurationDtoFromServer;
    std::vector<Ref<NetworkLevel>> networkLevels;
    Ref<IntVariable> networkConfPingsVariable, networkConfPingTimeOutVariable, networkConfPingsPacketCheckAwaitVariable;
    OrderedMap<std::string, NetworkLevelDTO> networkLevelDTOByName;
};

} // namespace Zelvo::Utils::NetworkChecker
