#pragma once

#include "services/network/NetworkLevel.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::NetworkChecker {

/// Writes the result of the last network check as a report that a person can read.
class NetworkStatusCrier : public Component {
public:
    static void Describe(Type<NetworkStatusCrier>& type);

    /// Also shows the containers.
    void SetStatus();
    std::string GetStatusByLevel(Ref<NetworkLevel> level) const;
    static std::string GetStatusConnection(NetworkStatus status);

private:
    std::string Body(NetworkStatus status) const;

    Ref<NetworkLevel> lastNetworkValuesChecked;
    std::vector<Ref<NetworkLevel>> networkLevels;
    std::vector<Ref<SceneObject>> containers;
    Ref<StringVariable> textVariable, networkStatusStringVariable;
};

} // namespace Zelvo::Utils::NetworkChecker
