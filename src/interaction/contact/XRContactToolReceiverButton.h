#pragma once

#include "interaction/contact/XRContactToolReceiver.h"

namespace Zelvo::XRInteractionKit::ContactTool {

/// Activates its receiver when the tool that touches it is activated by the hand that holds it.
class XRContactToolReceiverButton : public ReceiverCompanion {
public:
    void HandleContactEnter(const XRActionEventArgs& args) override;
    void HandleContactExit(const XRActionEventArgs&) override { _relay.Clear(); }

private:
    void OnCreate() override;
    void OnDisable() override;

    Subscriptions _relay;
};

} // namespace Zelvo::XRInteractionKit::ContactTool
