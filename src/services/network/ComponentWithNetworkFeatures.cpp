#include "services/network/ComponentWithNetworkFeatures.h"

namespace Zelvo::Utils {

void ComponentWithNetworkFeatures::Describe(Type<ComponentWithNetworkFeatures>& type) {
    type.Field("OnNetworkCheckerFinishCheck", &ComponentWithNetworkFeatures::OnNetworkCheckerFinishCheck)
        .Field("IsOnlineSession", &ComponentWithNetworkFeatures::IsOnlineSession);
}

void ComponentWithNetworkFeatures::OnEnable() {
    _actionQueue.clear();
    if (OnNetworkCheckerFinishCheck) OnNetworkCheckerFinishCheck->RegisterListener(this);
}

void ComponentWithNetworkFeatures::OnDisable() {
    if (OnNetworkCheckerFinishCheck) OnNetworkCheckerFinishCheck->UnregisterListener(this);
}

void ComponentWithNetworkFeatures::RunAfterNetworkChecked(std::function<void()> action) {
    if (OnNetworkCheckerFinishCheck->EventRaised()) {
        action();
        return;
    }
    DebugManager::Log("Execution enqueue because checking network don't finish.");
    _actionQueue.push_back(std::move(action));
}

void ComponentWithNetworkFeatures::OnEventRaised(Ref<ScriptableEvent>, Ref<Object>) {
    const bool isOnline = IsNetworkAvailable();
    DebugManager::Log("OnNetworkCheckerFinishCheck raise.");
    DebugManager::Log(fmt::format("IsNetworkAvailable = {}.", ToText(isOnline)));

    if (isFirstCheck) {
        // An action that throws leaves the whole queue for the next check.
        for (const auto& action : std::vector(_actionQueue)) action();
        _actionQueue.clear();
        isFirstCheck = false;
    } else if (isOnline != lastIsOnlineSessionValue) {
        DebugManager::Log(
            fmt::format("Network availability changed from {} to {}.", ToText(!isOnline), ToText(isOnline)));
        isOnline ? OnNetworkBecameAvailable() : OnNetworkBecameUnavailable();
    }
    lastIsOnlineSessionValue = IsNetworkAvailable();
}

} // namespace Zelvo::Utils
