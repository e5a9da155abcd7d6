#pragma once

// Vibration when things meet. Each component listens to its neighbour on the same object, if there is one.

#include "interaction/contact/XRContactToolReceiver.h"
#include "interaction/haptics/XRVibrationTransmitter.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors::Behaviours {

/// Makes the hand vibrate that carries an object into a socket's zone. It does so enabled or not.
class SocketVibrationBehaviour : public XRVibrationTransmitter {
private:
    void OnCreate() override;
    void HandleHoverEntered(const HoverEnterArgs& args);
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors::Behaviours

namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours {

/// Makes a hand vibrate when it begins to hover an interactable.
class InteractableVibrationBehaviour : public XRVibrationTransmitter {
private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void HandleHoverEntered(const HoverEnterArgs& args);

    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables::Behaviours

namespace Zelvo::XRInteractionKit::ContactTool {

/// Makes the hand vibrate whose tool begins to touch a receiver. It does so enabled or not.
class ContactToolReceiverVibrationBehaviour : public XRVibrationTransmitter {
private:
    void OnCreate() override;
    void HandleHoverEnter(const XRActionEventArgs& args);
};

} // namespace Zelvo::XRInteractionKit::ContactTool
