/*
 * Holds back work until the first network check has finished, then reports changes of the online
 * flag to the subclass. While enabled, the component listens to the checker's event. The first
 * event runs the queued actions in order; later ones compare the flag with the value kept from the
 * previous event.
 */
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
    // Without the checker's event there is no check to wait for.
    if (!OnNetworkCheckerFinishCheck || OnNetworkCheckerFinishCheck->EventRaised()) {
        action();
        return;
    }
    DebugManager::Log("Execution enqueue because checking network don't finish.");
    _actionQueue.push_back(std::move(action));
}

void ComponentWithNetworkFeatures::OnEventRaised(Ref<ScriptableEvent>, Ref<Object>) {
    // IsOnlineSession must be set by now, as the flag is read on every event.
    const bool isOnline = IsNetworkAvailable();
    DebugManager::Log("OnNetworkCheckerFinishCheck raise.");
    DebugManager::Log(fmt::format("IsNetworkAvailable = {}.", ToText(isOnline)));

    if (isFirstCheck) {
        // Each action leaves the queue before it runs. One that throws ends this handling, and only those after it wait
        // for the next check.
        while (!_actionQueue.empty()) {
            const std::function<void()> action = std::move(_actionQueue.front());
            _actionQueue.erase(_actionQueue.begin());
            action();
        }
        // The first check only gives later ones a value to compare with; it calls neither of the
        // two change methods.
        isFirstCheck = false;
    } else if (isOnline != lastIsOnlineSessionValue) {
        DebugManager::Log(
            fmt::format("Network availability changed from {} to {}.", ToText(!isOnline), ToText(isOnline)));
        isOnline ? OnNetworkBecameAvailable() : OnNetworkBecameUnavailable();
    }
    // Read anew, because the actions or change methods above may have altered the flag since
    // isOnline was taken.
    lastIsOnlineSessionValue = IsNetworkAvailable();
}

} // namespace Zelvo::Utils
