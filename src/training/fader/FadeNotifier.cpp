/*
 * Keeps one application-wide list of fade listeners and calls them in reverse order of
 * registration. Access to the list goes through LiveListeners, which first drops the references
 * that test false. Notification walks a copy, so a listener may register or unregister others
 * during its call.
 */
#include "training/fader/FadeNotifier.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Fader {

namespace {

using ListenerRefs = std::vector<Ref<IFadeListener>>;

ListenerRefs& LiveListeners() {
    ListenerRefs& listeners = App().Shared<ListenerRefs>();
    std::erase_if(listeners, std::logical_not());
    return listeners;
}

bool IsRegistered(Ref<IFadeListener> listener) { return std::ranges::count(LiveListeners(), listener) > 0; }
std::string ClassName(const IFadeListener& listener) { return ShortTypeName(typeid(listener)); }

void Notify(std::string_view moment, std::string_view callName, void (IFadeListener::*call)()) {
    // Whichever LiveListeners call runs first does the purge and the other finds nothing to
    // remove, so both iterators fit the same list. Listeners registered as A, B, C are copied as
    // C, B, A.
    const ListenerRefs listeners(LiveListeners().rbegin(), LiveListeners().rend());
    DebugManager::Log(fmt::format("FadeNotifier: Notificando {} de fade a {} listener(s)", moment, listeners.size()));
    for (const Ref<IFadeListener>& entry : listeners) {
        // A listener called earlier in this round may have removed this one. One that registers
        // during the round is not in the copy and waits for the next.
        if (!IsRegistered(entry)) continue;
        // Taken before the call, because the listener may be gone by the time a failure is logged.
        const std::string name = ClassName(*entry);
        try {
            std::invoke(call, *entry);
        } catch (const std::exception& failure) {
            DebugManager::LogError(fmt::format("Error al notificar {} a {}: {}", callName, name, failure.what()));
        }
    }
}

} // namespace

void FadeNotifier::RegisterListener(Ref<IFadeListener> listener) {
    if (!listener) return DebugManager::LogWarning("Intentando registrar un listener nulo en FadeNotifier");
    if (IsRegistered(listener)) return;
    LiveListeners().push_back(listener);
    DebugManager::Log("Listener registrado en FadeNotifier: " + ClassName(*listener));
}

void FadeNotifier::UnregisterListener(Ref<IFadeListener> listener) {
    // A null listener also leaves here, as the purge has left no null entry to match, so the
    // dereference below is not reached.
    if (std::erase(LiveListeners(), listener) == 0) return;
    DebugManager::Log("Listener desregistrado de FadeNotifier: " + ClassName(*listener));
}

void FadeNotifier::ClearAllListeners() {
    LiveListeners().clear();
    DebugManager::LogWarning("FadeNotifier: Todos los listeners han sido limpiados");
}

int FadeNotifier::ListenerCount() { return static_cast<int>(LiveListeners().size()); }

void FadeNotifier::NotifyFadeStart() { Notify("inicio", "OnFadeStart", &IFadeListener::OnFadeStart); }
void FadeNotifier::NotifyFadeEnd() { Notify("fin", "OnFadeEnd", &IFadeListener::OnFadeEnd); }

} // namespace Zelvo::Utils::Fader
