#pragma once

#include "engine/xr/interactables/TeleportAnchor.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::TeleportAnchor {

/// An anchor that teleports some time after it is asked to, which leaves room for a fade. Of its select and activate
/// events only the one that triggers it is raised, and that with the teleport.
class DelayedTeleportationAnchor : public Engine::TeleportAnchor {
public:
    static void Describe(Type<DelayedTeleportationAnchor>& type);

    SceneEvent<> OnTeleportRequested, OnTeleportFinished;

protected:
    void OnSelectEntered(const SelectEnterArgs& args) override;
    void OnSelectExited(const SelectExitArgs& args) override;
    void OnActivated(const ActivateArgs& args) override;
    void OnDeactivated(const DeactivateArgs& args) override;

private:
    /// Asking again restarts the wait; that of another anchor goes on.
    void DelayIf(TeleportTrigger trigger, std::function<void()> teleport);
    Routine TeleportAfterDelay(std::function<void()> teleport);

    float _delayBeforeTeleporting = 2; ///< Scaled seconds.
    RoutineHandle _activeRoutine;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::TeleportAnchor
