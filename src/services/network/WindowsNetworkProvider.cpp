/*
 * Answers from the device's list of interfaces: one adapter that fits is enough, and an empty list
 * counts as no network.
 */
#include "device/Device.h"
#include "engine/Engine.h"
#include "services/network/NetworkProviders.h"

namespace Zelvo::Utils::NetworkChecker {

bool WindowsNetworkProvider::IsNetworkConnected() {
    return std::ranges::any_of(App().GetDevice().GetConnectivity().Interfaces(),
                               [](const Devices::NetworkInterface& adapter) {
                                   return adapter.isUp && !adapter.isLoopback && !adapter.isTunnel;
                               });
}

} // namespace Zelvo::Utils::NetworkChecker
