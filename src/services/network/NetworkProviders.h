#pragma once

namespace Zelvo::Utils::NetworkChecker {

/// Tells whether the platform has a network at all. Whether the servers answer is the NetworkChecker's question.
class INetworkProvider {
public:
    virtual ~INetworkProvider() = default;
    virtual bool IsNetworkConnected() = 0;
};

/// Asks whether the active network offers the internet, and logs each step. A failure counts as no network.
class AndroidNetworkProvider final : public INetworkProvider {
public:
    bool IsNetworkConnected() override;
};

/// Looks for an adapter that is up, and neither a loopback nor a tunnel.
class WindowsNetworkProvider final : public INetworkProvider {
public:
    bool IsNetworkConnected() override;
};

} // namespace Zelvo::Utils::NetworkChecker
