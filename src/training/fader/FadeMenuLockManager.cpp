/*
 * Locks a Boolean variable when a fade starts and unlocks it when the fade ends. It acts as a
 * listener of FadeNotifier, which it joins in Initialize and leaves on destruction.
 */
#include "training/fader/FadeMenuLockManager.h"

namespace Zelvo::Utils::Fader {

void FadeMenuLockManager::Describe(Type<FadeMenuLockManager>& type) {
    type.Field("_onSupervisorMenuActiveRequestCommand", &FadeMenuLockManager::_onSupervisorMenuActiveRequestCommand)
        .Field("_initializeOnCreate", &FadeMenuLockManager::_initializeOnCreate)
        .Operation("Initialize", &FadeMenuLockManager::Initialize)
        .Operation("OnFadeStart", &FadeMenuLockManager::OnFadeStart)
        .Operation("OnFadeEnd", &FadeMenuLockManager::OnFadeEnd);
}

void FadeMenuLockManager::Initialize() {
    // Without the variable there is nothing to lock, so the component stays unregistered until
    // Initialize is called again with one assigned.
    if (!_onSupervisorMenuActiveRequestCommand) {
        return DebugManager::LogError(
            "FadeMenuLockManager: No se ha asignado la BoolVariable OnSupervisorMenuActiveRequestCommand");
    }
    // Repeating Initialize adds no second entry, because the notifier ignores a listener that it
    // already holds.
    FadeNotifier::RegisterListener(this);
    DebugManager::Log("FadeMenuLockManager inicializado y registrado en FadeNotifier");
}

void FadeMenuLockManager::OnFadeStart() {
    // Needed despite the check in Initialize, since the type description also offers this method
    // as an operation that can be called without it.
    if (!CheckHasVariable()) return;
    _onSupervisorMenuActiveRequestCommand->Lock();
    DebugManager::Log("FadeMenuLockManager: Menú supervisor bloqueado durante fade");
}

void FadeMenuLockManager::OnFadeEnd() {
    if (!CheckHasVariable()) return;
    _onSupervisorMenuActiveRequestCommand->Unlock();
    DebugManager::Log("FadeMenuLockManager: Menú supervisor desbloqueado después del fade");
}

void FadeMenuLockManager::OnCreate() {
    if (_initializeOnCreate) Initialize();
}

void FadeMenuLockManager::OnStart() {
    if (!_initializeOnCreate) Initialize();
}

bool FadeMenuLockManager::CheckHasVariable() const {
    if (_onSupervisorMenuActiveRequestCommand) return true;
    DebugManager::LogWarning("FadeMenuLockManager: La variable del menú es null");
    return false;
}

} // namespace Zelvo::Utils::Fader
