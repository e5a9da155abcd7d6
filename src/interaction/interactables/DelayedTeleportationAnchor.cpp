/*
 * Puts a wait between the event that triggers a teleport and the teleport itself. Each event
 * handler wraps its base class counterpart in a closure and gives it to DelayIf, which drops it
 * unless the event is the configured trigger. Otherwise a routine raises OnTeleportRequested,
 * waits, runs the closure and raises OnTeleportFinished, in that order. The flag that tells of a
 * pending teleport is shared by all delayed anchors, while each anchor keeps the handle of its own
 * routine.
 */
#include "interaction/interactables/DelayedTeleportationAnchor.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::TeleportAnchor {
namespace {

/// Set by each request to any delayed anchor, and cleared by each teleport.
struct Teleporting {
    static bool& Flag() { return App().Shared<Teleporting>()._isTeleporting; }
    bool _isTeleporting = false;
};

} // namespace

void DelayedTeleportationAnchor::Describe(Type<DelayedTeleportationAnchor>& type) {
    type.Base<TeleportAnchor>()
        .Field("_delayBeforeTeleporting", &DelayedTeleportationAnchor::_delayBeforeTeleporting)
        .Field("_onTeleportRequested", &DelayedTeleportationAnchor::OnTeleportRequested)
        .Field("_onTeleportFinished", &DelayedTeleportationAnchor::OnTeleportFinished);
}

void DelayedTeleportationAnchor::OnSelectEntered(const SelectEnterArgs& args) {
    // The arguments are copied into the closure, as it runs long after this call has returned and
    // a captured reference could dangle by then.
    DelayIf(TeleportTrigger::OnSelectEntered, [this, args] { TeleportAnchor::OnSelectEntered(args); });
}

void DelayedTeleportationAnchor::OnSelectExited(const SelectExitArgs& args) {
    // A cancelled exit does not begin a wait, even if exiting is the trigger.
    if (args.isCanceled) return;
    DelayIf(TeleportTrigger::OnSelectExited, [this, args] { TeleportAnchor::OnSelectExited(args); });
}

void DelayedTeleportationAnchor::OnActivated(const ActivateArgs& args) {
    DelayIf(TeleportTrigger::OnActivated, [this, args] { TeleportAnchor::OnActivated(args); });
}

void DelayedTeleportationAnchor::OnDeactivated(const DeactivateArgs& args) {
    DelayIf(TeleportTrigger::OnDeactivated, [this, args] { TeleportAnchor::OnDeactivated(args); });
}

void DelayedTeleportationAnchor::DelayIf(TeleportTrigger trigger, std::function<void()> teleport) {
    if (trigger != teleportTrigger) return;
    if (std::exchange(Teleporting::Flag(), true)) _activeRoutine.Stop();
    _activeRoutine = StartRoutine(TeleportAfterDelay(std::move(teleport)));
}

// The closure is taken by value so that the coroutine's own frame keeps it alive across the wait.
Routine DelayedTeleportationAnchor::TeleportAfterDelay(std::function<void()> teleport) {
    OnTeleportRequested.Invoke();
    co_await Seconds(_delayBeforeTeleporting);
    teleport();
    OnTeleportFinished.Invoke();
    Teleporting::Flag() = false;
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::TeleportAnchor
