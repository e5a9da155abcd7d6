#pragma once

#include "engine/physics/Physics.h"
#include "interaction/contact/XRContactTool.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::XRInteractionKit::ContactTool {

/// A zone that notices the contact tools it accepts, held or not, one at a time: the last to enter. When a contact
/// counts is for a ReceiverCompanion on the same object to say.
class XRContactToolReceiver : public Component, public ITriggerListener {
public:
    static void Describe(Type<XRContactToolReceiver>& type);

    /// Whether it notices tools entering.
    bool IsActive() const { return _isActive; }
    /// Either value ends the current contact, as ExitContactToolInteraction does.
    void SetIsActive(bool isActive);
    Ref<XRContactTool> ContactTool() const { return _contactTool; }

    /// Whether or not it is active, or has a tool.
    void Activate() { OnActivation.Invoke(BuildEventArgs()); }
    void Activate(const ActivateArgs&) { Activate(); }
    /// Forgets the current tool, and raises the tool's OnHoverExit but not its own.
    void ExitContactToolInteraction();
    XRActionEventArgs BuildEventArgs() { return {this, _contactTool}; }

    XRActionEvent OnHoverEnter, OnHoverExit, OnActivation;
    /// In place of OnHoverExit, when the tool that ExitContactToolInteraction forgot leaves the zone.
    Event<XRActionEventArgs> OnForgottenToolLeft;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    GadgetTags _acceptedContactTools;
    bool _isActive = true;
    Ref<XRContactTool> _contactTool, _forgottenTool;
};

/// One rule for when a contact activates the receiver on the same object. It listens while it is enabled.
class ReceiverCompanion : public Component {
public:
    virtual void HandleContactEnter(const XRActionEventArgs& args) = 0;
    virtual void HandleContactExit(const XRActionEventArgs&) {}

protected:
    /// For OnCreate. Without a receiver it logs an error in the name of the caller's file, and hears nothing.
    void FindReceiver(DebugManager::Caller caller = {});
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    Ref<XRContactToolReceiver> _receiver;

private:
    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRInteractionKit::ContactTool
