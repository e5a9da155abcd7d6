/*
 * Fills an empty socket of its own accord, by asking the manager for the first valid target that
 * is unheld, allowed and past its retake delay.
 */
#include "engine/xr/interactors/SocketInteractor.h"

#include "engine/xr/interaction/InteractionManager.h"

namespace Zelvo::Engine {

void SocketInteractor::Describe(Type<SocketInteractor>& type) {
    type.Base<BaseInteractor>()
        .Field("socketActive", &SocketInteractor::_socketActive)
        .Field("retakeDelay", &SocketInteractor::retakeDelay)
        .Operation("SetSocketActive", &SocketInteractor::SetSocketActive);
}

bool SocketInteractor::CanSelect(Ref<BaseInteractable> interactable) {
    // The object it already holds must pass first, since the second test would refuse it as
    // selected.
    return _socketActive && (IsSelecting(interactable) || (!HasSelection() && !interactable->IsSelected()));
}

void SocketInteractor::Act() {
    if (HasSelection()) return;
    for (const Ref<BaseInteractable>& target : ValidTargets()) {
        if (!target || target->IsSelected()) continue;
        // Lost at 10.0 with a delay of 0.5, it is passed over up to and including 10.5.
        if (target == _lost && App().GetClock().Time() - _lostAt <= retakeDelay) continue;
        if (MayTake(target)) return Manager()->SelectEnter(this, target);
    }
}

void SocketInteractor::NoteLost(BaseInteractable& interactable) {
    _lost = interactable;
    _lostAt = App().GetClock().Time();
}

} // namespace Zelvo::Engine
