/*
 * Starts a countdown when a tool enters and activates the receiver when it runs out, unless the
 * tool leaves or the companion is disabled first. The feedback component reads the countdown's
 * flag, start time and length to report its progress.
 */
#include "interaction/contact/XRContactToolReceiverDelayed.h"

namespace Zelvo::XRInteractionKit::ContactTool {

void XRContactToolReceiverDelayed::Describe(Type<XRContactToolReceiverDelayed>& type) {
    using Self = XRContactToolReceiverDelayed;
    type.Field("_activationDelay", &Self::_activationDelay)
        .Field("_handTrackingCondition", &Self::_handTrackingCondition)
        .Property("ActivationDelay", &Self::ActivationDelay)
        .Property("HandTrackingCondition", &Self::HandTrackingCondition)
        .Property("IsDelayActive", &Self::IsDelayActive)
        .Property("DelayStartTime", &Self::DelayStartTime)
        .Operation("CancelDelay", &Self::CancelDelay);
}

void XRContactToolReceiverDelayed::CancelDelay() {
    _delayRoutine.Stop();
    // A stopped routine never reaches its own reset of the flag, so it is cleared here, or the
    // feedback would go on showing a countdown.
    _isDelayActive = false;
}

void XRContactToolReceiverDelayed::HandleContactEnter(const XRActionEventArgs&) {
    if (!ShouldActivateWithDelay()) return;
    // Restarts the wait, so that only one countdown runs. With a delay of 2, tools entering at 10
    // and 11 seconds lead to one activation at about 13, not two at 12 and 13.
    CancelDelay();
    _delayRoutine = StartRoutine(ActivateAfterDelay());
}

void XRContactToolReceiverDelayed::OnCreate() { FindReceiver(); }

void XRContactToolReceiverDelayed::OnDisable() {
    ReceiverCompanion::OnDisable();
    CancelDelay();
}

Routine XRContactToolReceiverDelayed::ActivateAfterDelay() {
    _isDelayActive = true;
    _delayStartTime = App().GetClock().Time();
    co_await Seconds(_activationDelay);
    // Cleared before activating, so listeners of the receiver already see the delay as over.
    _isDelayActive = false;
    _receiver->Activate();
}

void XRContactToolReceiverDelayedFeedback::Describe(Type<XRContactToolReceiverDelayedFeedback>& type) {
    type.Base<ProgressFeedback>().Field("contactToolReceiverDelayed",
                                        &XRContactToolReceiverDelayedFeedback::contactToolReceiverDelayed);
}

XRContactToolReceiverDelayedFeedback::XRContactToolReceiverDelayedFeedback()
    : ProgressFeedback({
          .noReceiver = "El template de feedback no tiene un componente que implemente IStoreOnContactProgressReceiver",
          .started = "Iniciando feedback de activación delayed",
          .finished = "Finalizando feedback de activación delayed",
      }) {}

void XRContactToolReceiverDelayedFeedback::OnCreate() {
    if (!contactToolReceiverDelayed) contactToolReceiverDelayed = GetComponent<XRContactToolReceiverDelayed>();
}

std::optional<StoreOnContactProgressInfo> XRContactToolReceiverDelayedFeedback::Progress() {
    // With no delayed companion assigned or found there is no progress to report.
    if (!contactToolReceiverDelayed) return std::nullopt;
    const XRContactToolReceiverDelayed& delayed = *contactToolReceiverDelayed;
    return StoreOnContactProgressInfo::Of(delayed.IsDelayActive(), delayed.DelayStartTime(), delayed.ActivationDelay());
}

} // namespace Zelvo::XRInteractionKit::ContactTool
