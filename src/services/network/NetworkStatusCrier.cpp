/*
 * Builds a readable report from what a check left behind: the status name in a shared string, the
 * flags of the levels and the last measured time. Nothing is measured here, so the report is as
 * old as those values.
 */
#include "services/network/NetworkStatusCrier.h"

namespace Zelvo::Utils::NetworkChecker {

void NetworkStatusCrier::Describe(Type<NetworkStatusCrier>& type) {
    type.Field("lastNetworkValuesChecked", &NetworkStatusCrier::lastNetworkValuesChecked)
        .Field("networkLevels", &NetworkStatusCrier::networkLevels)
        .Field("containers", &NetworkStatusCrier::containers)
        .Field("textVariable", &NetworkStatusCrier::textVariable)
        .Field("networkStatusStringVariable", &NetworkStatusCrier::networkStatusStringVariable)
        .Operation("SetStatus", &NetworkStatusCrier::SetStatus);
}

void NetworkStatusCrier::SetStatus() {
    for (const Ref<SceneObject>& container : containers) container->SetActive(true);
    // NetworkChecker writes the status as the enumerator's name, and this turns it back; a text
    // that is no such name counts as NoEvaluated.
    const auto status =
        ParseEnum<NetworkStatus>(networkStatusStringVariable->Text()).value_or(NetworkStatus::NoEvaluated);
    textVariable->SetValue(fmt::format("[{}] El estado de red es {}:\n\n {}", App().GetClock().Now().Format("HH:mm:ss"),
                                       EnumName(status), Body(status)));
}

std::string NetworkStatusCrier::Body(NetworkStatus status) const {
    if (status != NetworkStatus::Online) {
        return "No se ha evaluado la calidad de la red por que el estado actual es " + EnumName(status) + ".\n\n";
    }
    std::string body;
    for (const Ref<NetworkLevel>& level : networkLevels) {
        body += "Conexión existente con valores últimos valores medidos:\n" + GetStatusByLevel(level) + "\n";
    }
    return body;
}

std::string NetworkStatusCrier::GetStatusByLevel(Ref<NetworkLevel> level) const {
    const bool isOnline = level->IsOnlineModeBoolVariable && level->IsOnlineModeBoolVariable->Value();
    // This asset serves as a carrier: its maxRequestTime is a measured time, not a limit.
    const int measured = lastNetworkValuesChecked->maxRequestTime;
    // The word in brackets comes from the stored flag, while the last value compares again: 180
    // measured against a limit of 200 gives true. The two can differ after ForceNetworkMode or a
    // change of the limit.
    return fmt::format("Network Status Level: {} ({})\n  maxRequestTime: {}. requestTime: {} -> {}.\n\n",
                       level->levelName, isOnline ? "Online" : "Offline", level->maxRequestTime, measured,
                       ToText(measured < level->maxRequestTime));
}

std::string NetworkStatusCrier::GetStatusConnection(NetworkStatus status) {
    return "Is Ethernet o wifi connected: " + EnumName(status) + "\n";
}

} // namespace Zelvo::Utils::NetworkChecker
