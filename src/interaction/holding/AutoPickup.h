#pragma once

#include "engine/scene/events/Subscriptions.h"
#include "engine/xr/interactables/GrabInteractable.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours {

/// A hand that begins to touch this object takes it out of its socket, unless that has only just stored it.
class AutoPickupBehaviour : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void HandleHoverEntered(const HoverEnterArgs& args);

    Ref<GrabInteractable> _grabInteractable;
    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours

namespace Zelvo::XRInteractionKit::Interaction::Managers {

/// Switches automatic pick-up and store on contact for all the scenes at once, on inactive objects too.
class AutoPickupController : public Component {
public:
    static void Describe(Type<AutoPickupController>& type);

    void SetStateTo(bool state) const;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Managers
