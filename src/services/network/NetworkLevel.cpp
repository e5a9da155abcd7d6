/*
 * Turns a measured time into an online flag and a text report for one level; the caller supplies
 * the time, and SetOnlineMode can also set the flag without a measurement.
 */
#include "services/network/NetworkLevel.h"

namespace Zelvo::Utils::NetworkChecker {

void NetworkLevel::Describe(Type<NetworkLevel>& type) {
    type.Field("levelName", &NetworkLevel::levelName)
        .Field("maxRequestTime", &NetworkLevel::maxRequestTime)
        .Field("IsOnlineModeBoolVariable", &NetworkLevel::IsOnlineModeBoolVariable)
        .Operation("Evaluate", &NetworkLevel::Evaluate)
        .Operation("SetOnlineMode", &NetworkLevel::SetOnlineMode);
}

std::string NetworkLevel::Evaluate(int requestTime) {
    DebugManager::Log("[Evaluate] " + levelName + " Comenzando evaluación de nivel.");
    // The limit itself does not pass: with maxRequestTime 200, a time of 199 is online and 200 is
    // offline.
    const bool isOnline = requestTime < maxRequestTime;
    std::string report =
        fmt::format("[Evaluate] {0} isCorrectRequestTime: {1}. maxRequestTime: {2}. requestTime: {3}.\n"
                    "[Evaluate] {0} isOnline: {1}.",
                    levelName, ToText(isOnline), maxRequestTime, requestTime);
    DebugManager::Log(report);
    SetOnlineMode(isOnline);
    return report;
}

void NetworkLevel::SetOnlineMode(bool isOnline) {
    if (IsOnlineModeBoolVariable) IsOnlineModeBoolVariable->SetValue(isOnline);
}

} // namespace Zelvo::Utils::NetworkChecker
