#pragma once

#include "engine/scene/events/Subscriptions.h"
#include "engine/xr/interactables/GrabInteractable.h"
#include "interaction/gadgets/Gadget.h"

namespace Zelvo::XRInteractionKit::ContactTool {

class XRContactTool;
class XRContactToolReceiver;

/// The two sides of a contact.
struct XRActionEventArgs {
    Ref<XRContactToolReceiver> Receiver;
    Ref<XRContactTool> ContactTool; ///< May be none in an activation.
};

using XRActionEvent = SceneEvent<XRActionEventArgs>;

/// A grabbable gadget whose use is to touch an XRContactToolReceiver. It listens to its grab interactable by itself,
/// and is active while a hand holds that.
class XRContactTool : public Gadget {
public:
    static void Describe(Type<XRContactTool>& type);

    static bool NotGrabbedByAHand(Ref<BaseInteractor> interactor);

    Ref<GrabInteractable> GetGrabInteractable() const { return _grabInteractable; }
    void SetGrabInteractable(Ref<GrabInteractable> interactable);
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }

    void EnableTool(const SelectEnterArgs& args);
    void DisableTool(const SelectExitArgs& args);
    /// Raises OnActivation if it is active.
    void Interact(const ActivateArgs& args);

    /// Raised by the receivers, after their own.
    XRActionEvent OnHoverEnter, OnHoverExit;
    SceneEvent<ActivateArgs> OnActivation;

private:
    void OnCreate() override;
    void Follow();

    Ref<GrabInteractable> _grabInteractable; ///< None for the one on its own object.
    bool _isActive = false;
    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRInteractionKit::ContactTool

namespace Zelvo {
using namespace XRInteractionKit::ContactTool;
}
