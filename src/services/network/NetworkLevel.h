#pragma once

#include "state/variables/BoolVariable.h"

namespace Zelvo::Utils::NetworkChecker {

enum class NetworkStatus {
    NoEvaluated,
    WithOutConnection, ///< The platform reports no network.
    UnreachedApi,      ///< There is a network, but the status endpoint did not answer with a success.
    Online,
};

/// A quality of connection, reached when the status endpoint answers in less than `maxRequestTime`.
class NetworkLevel : public Asset {
public:
    static void Describe(Type<NetworkLevel>& type);

    /// Sets the flag by a measured time, and gives the report that it logged.
    std::string Evaluate(int requestTime);
    void SetOnlineMode(bool isOnline);

    std::string levelName;
    int maxRequestTime = 0;                     ///< Milliseconds.
    Ref<BoolVariable> IsOnlineModeBoolVariable; ///< Optional.
};

} // namespace Zelvo::Utils::NetworkChecker
