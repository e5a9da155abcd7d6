#pragma once

#include "engine/xr/interactables/BaseInteractable.h"

namespace Zelvo::Engine {

/// The numbers are stored in scenes.
enum class TeleportTrigger { OnSelectExited = 0, OnSelectEntered = 1, OnActivated = 2, OnDeactivated = 3 };

/// A place to which the player can teleport. The hook that matches the trigger raises its event and then moves the
/// rig; a cancelled selection moves nothing.
class TeleportAnchor : public BaseInteractable {
public:
    static void Describe(Type<TeleportAnchor>& type);

    /// Moves the PlayerRig at once, if there is one.
    void RequestTeleport();

    TeleportTrigger teleportTrigger = TeleportTrigger::OnSelectExited;
    Ref<Transform> anchorTransform; ///< Where the player comes to stand; none for its own origin.
    bool matchesDirection = false;  ///< Whether the player also comes to face along its forward axis.

protected:
    void OnSelectEntered(const SelectEnterArgs& args) override;
    void OnSelectExited(const SelectExitArgs& args) override;
    void OnActivated(const ActivateArgs& args) override;
    void OnDeactivated(const DeactivateArgs& args) override;
};

} // namespace Zelvo::Engine
