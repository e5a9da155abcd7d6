/*
 * Asks the Android connectivity service whether the active network offers internet, and logs each
 * answer on the way. HasInternet goes from the activity to the manager, the network and its
 * capabilities, and stops with false at the first that is absent, so the log ends at the step that
 * failed.
 */
#include "device/Device.h"
#include "services/network/NetworkProviders.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::NetworkChecker {
namespace {

using Devices::Connectivity;
using Devices::NetworkCapabilities;

bool Logged(std::string_view label, bool answer) {
    DebugManager::Log(fmt::format("{}: {}", label, ToText(answer)));
    return answer;
}

bool HasInternet(Connectivity& connectivity) {
    if (!Logged("Activity", connectivity.HasActivity())) return false;
    DebugManager::Log(fmt::format("CONNECTIVITY_SERVICE = {}", Connectivity::ServiceName));
    if (!Logged("ConnectivityManager", connectivity.HasManager())) return false;
    if (!Logged("ActiveNetwork", connectivity.HasActiveNetwork())) return false;
    const std::optional<NetworkCapabilities> network = connectivity.ActiveCapabilities();
    if (!Logged("Capabilities", network.has_value())) return false;

    // This capability alone decides the result. The three below are only logged, so a network that
    // is not validated still counts as connected.
    const bool hasInternet = Logged("Internet", network->HasCapability(NetworkCapabilities::Internet));
    Logged("Validated", network->HasCapability(NetworkCapabilities::Validated));
    Logged("Wifi", network->HasTransport(NetworkCapabilities::Wifi));
    Logged("Ethernet", network->HasTransport(NetworkCapabilities::Ethernet));
    return hasInternet;
}

} // namespace

bool AndroidNetworkProvider::IsNetworkConnected() {
    DebugManager::Log("=== AndroidNetworkProvider ===");
    // Stays false unless HasInternet runs to its end.
    bool isConnected = false;
    Contained(nullptr, [&] { isConnected = HasInternet(App().GetDevice().GetConnectivity()); });
    return isConnected;
}

} // namespace Zelvo::Utils::NetworkChecker
