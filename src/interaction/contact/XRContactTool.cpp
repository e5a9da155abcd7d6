/*
 * Makes a gadget active while a hand holds it and passes its use on as OnActivation. The tool
 * subscribes to its grab interactable, whose select events switch _isActive and whose activation
 * ends in Interact. Receivers raise the hover events from outside.
 */
#include "interaction/contact/XRContactTool.h"

#include "engine/xr/interactors/InputInteractor.h"
#include "interaction/ComponentBeside.h"
#include "interaction/contact/XRContactToolReceiver.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::XRInteractionKit::ContactTool {

void XRContactTool::Describe(Type<XRContactTool>& type) {
    using Self = XRContactTool;
    type.Base<Gadget>()
        .Field("_grabInteractable", &Self::_grabInteractable)
        .Field("_onHoverEnter", &Self::OnHoverEnter)
        .Field("_onHoverExit", &Self::OnHoverExit)
        .Field("_onActivation", &Self::OnActivation)
        .Field("_isActive", &Self::_isActive)
        .Property("GrabInteractable", &Self::GetGrabInteractable, &Self::SetGrabInteractable)
        .Property("IsActive", &Self::IsActive, &Self::SetIsActive)
        .Operation("EnableTool", &Self::EnableTool)
        .Operation("DisableTool", &Self::DisableTool)
        .Operation("Interact", &Self::Interact);
}

// A hand is recognised by an InputInteractor. For any other holder this is true, and EnableTool
// and DisableTool then leave _isActive as it was.
bool XRContactTool::NotGrabbedByAHand(Ref<BaseInteractor> interactor) { return !Carries<InputInteractor>(interactor); }

void XRContactTool::SetGrabInteractable(Ref<GrabInteractable> interactable) {
    _grabInteractable = interactable;
    Follow();
}

void XRContactTool::EnableTool(const SelectEnterArgs& args) {
    if (!NotGrabbedByAHand(args.interactor)) _isActive = true;
}

void XRContactTool::DisableTool(const SelectExitArgs& args) {
    if (!NotGrabbedByAHand(args.interactor)) _isActive = false;
}

void XRContactTool::Interact(const ActivateArgs& args) {
    // OnActivation is what a touched button receiver listens to, so an inactive tool presses
    // nothing and leaves only a log line.
    if (_isActive) return OnActivation.Invoke(args);
    DebugManager::Log("Interactor " + Name() + " is INACTIVE", this);
}

void XRContactTool::OnCreate() {
    // An interactable that was assigned beforehand wins over the one on the same object.
    if (!_grabInteractable) _grabInteractable = GetComponent<GrabInteractable>();
    Follow();
}

/// For good, not just while enabled: a tool that is hidden in the hand hears of its release only afterwards.
void XRContactTool::Follow() {
    // Drops the previous interactable before following the next. Without it, setting the same one
    // twice would run Interact twice for each activation.
    _subscriptions.Clear();
    _subscriptions.Add(_grabInteractable, &GrabInteractable::SelectEntered, this, &XRContactTool::EnableTool);
    _subscriptions.Add(_grabInteractable, &GrabInteractable::SelectExited, this, &XRContactTool::DisableTool);
    _subscriptions.Add(_grabInteractable, &GrabInteractable::Activated, this, &XRContactTool::Interact);
}

} // namespace Zelvo::XRInteractionKit::ContactTool
