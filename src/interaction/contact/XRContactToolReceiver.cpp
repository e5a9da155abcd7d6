/*
 * Tracks which accepted tool is in the zone and tells both sides, the receiver's listeners first.
 * Trigger callbacks find the tool from its collider, and ReceiverCompanion turns the resulting
 * events into one pair of handlers for its subclasses. A tool dropped by code is remembered until
 * it physically leaves, so that companions still hear an end to the contact.
 */
#include "interaction/contact/XRContactToolReceiver.h"

namespace Zelvo::XRInteractionKit::ContactTool {
namespace {

/// An inactive one counts, as that is how a tool leaves when it is hidden.
Ref<XRContactTool> ToolOf(Ref<Collider> collider) {
    // The search goes up through the parents, so a collider on a child part of the tool still
    // finds it.
    return collider ? collider->GetComponentInParents<XRContactTool>(Include::Inactive) : nullptr;
}

} // namespace

void XRContactToolReceiver::Describe(Type<XRContactToolReceiver>& type) {
    using Self = XRContactToolReceiver;
    type.Field("_acceptedContactTools", &Self::_acceptedContactTools)
        .Field("_isActive", &Self::_isActive)
        .Field("_onHoverEnter", &Self::OnHoverEnter)
        .Field("_onHoverExit", &Self::OnHoverExit)
        .Field("_onActivation", &Self::OnActivation)
        .Property("IsActive", &Self::IsActive, &Self::SetIsActive)
        .Property("ContactTool", &Self::ContactTool)
        .Operation("Activate", Overload<>(&Self::Activate))
        .Operation("Activate", Overload<const ActivateArgs&>(&Self::Activate))
        .Operation("ExitContactToolInteraction", &Self::ExitContactToolInteraction);
}

void XRContactToolReceiver::SetIsActive(bool isActive) {
    _isActive = isActive;
    ExitContactToolInteraction();
}

void XRContactToolReceiver::ExitContactToolInteraction() {
    if (!_contactTool) return;
    // Forgotten first, as a listener may well write IsActive again.
    _forgottenTool = std::exchange(_contactTool, {});
    _forgottenTool->OnHoverExit.Invoke({this, _forgottenTool});
}

void XRContactToolReceiver::OnTriggerEnter(Ref<Collider> other) {
    const Ref<XRContactTool> tool = ToolOf(other);
    if (!_isActive || !tool || !tool->HasTagIn(_acceptedContactTools)) return;
    _contactTool = tool;
    // A new contact cancels the wait for the forgotten tool. Otherwise its later departure would
    // reach HandleContactExit and end the new tool's contact for the companions.
    _forgottenTool = nullptr;
    OnHoverEnter.Invoke({this, tool});
    // The tool was already tested above, so this second test matters only if a listener has
    // destroyed it meanwhile.
    if (tool) tool->OnHoverEnter.Invoke({this, tool});
}

void XRContactToolReceiver::OnTriggerExit(Ref<Collider> other) {
    const Ref<XRContactTool> tool = ToolOf(other);
    if (!tool) return;
    if (tool == _contactTool) {
        OnHoverExit.Invoke({this, tool});
        if (tool) tool->OnHoverExit.Invoke({this, tool});
        // Cleared after both events, so listeners can still read the tool from ContactTool.
        _contactTool = nullptr;
    } else if (tool == _forgottenTool) {
        _forgottenTool = nullptr;
        OnForgottenToolLeft.Invoke({this, tool});
    }
}

void ReceiverCompanion::FindReceiver(DebugManager::Caller caller) {
    _receiver = GetComponent<XRContactToolReceiver>();
    if (!_receiver) DebugManager::LogError("XRContactToolReceiver component not found", this, caller);
}

void ReceiverCompanion::OnEnable() {
    using Receiver = XRContactToolReceiver;
    _subscriptions.Add(_receiver, &Receiver::OnHoverEnter, this, &ReceiverCompanion::HandleContactEnter);
    _subscriptions.Add(_receiver, &Receiver::OnHoverExit, this, &ReceiverCompanion::HandleContactExit);
    // Shares the handler with OnHoverExit, so a companion cleans up in one place however the
    // contact ended.
    _subscriptions.Add(_receiver, &Receiver::OnForgottenToolLeft, this, &ReceiverCompanion::HandleContactExit);
}

} // namespace Zelvo::XRInteractionKit::ContactTool
