/*
 * Links the touching tool's OnActivation to the receiver for as long as the contact lasts and this
 * companion is enabled.
 */
#include "interaction/contact/XRContactToolReceiverButton.h"

namespace Zelvo::XRInteractionKit::ContactTool {

void XRContactToolReceiverButton::HandleContactEnter(const XRActionEventArgs& args) {
    // The last tool to enter replaces any earlier one.
    _relay.Clear();
    _relay.Add(args.ContactTool, &XRContactTool::OnActivation, _receiver,
               Overload<const ActivateArgs&>(&XRContactToolReceiver::Activate));
}

void XRContactToolReceiverButton::OnCreate() { FindReceiver(); }

void XRContactToolReceiverButton::OnDisable() {
    ReceiverCompanion::OnDisable();
    _relay.Clear();
}

} // namespace Zelvo::XRInteractionKit::ContactTool
