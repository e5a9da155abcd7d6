/*
 * Turns the state of the XR session into events in two independent ways. The OpenXR feature drops
 * repeated states and broadcasts the rest, and its listener maps some of them to scene events. The
 * other listener polls the input subsystem in each frame and reports when its running state flips.
 */
#include "xr/headset/SessionState.h"

namespace Zelvo::XRInteractionSystem {

void SessionStateFeature::OnSessionStateChange(int /*oldState*/, int newState) {
    const auto state = static_cast<XrSessionState>(newState);
    // Compares with the state last seen here, not with the old state passed in. From UNKNOWN, the
    // sequence IDLE, IDLE, READY raises two events.
    if (std::exchange(App().Shared<Statics>().lastState, state) == state) return;
    Log::Info("[SessionStateFeature] Estado de la sesión cambiado: " + EnumName(state));
    OnSessionStateChanged().Invoke(state);
}

void SessionStateFeatureListener::Describe(Type<SessionStateFeatureListener>& type) {
    using Self = SessionStateFeatureListener;
    type.Field("OnApplicationFocused", &Self::OnApplicationFocused)
        .Field("OnApplicationVisible", &Self::OnApplicationVisible)
        .Field("OnApplicationIdle", &Self::OnApplicationIdle)
        .Field("debugAllStates", &Self::debugAllStates);
}

void SessionStateFeatureListener::OnEnable() {
    SessionStateFeature::OnSessionStateChanged().Add(this, &SessionStateFeatureListener::HandleSessionStateChanged);
}

void SessionStateFeatureListener::OnDisable() {
    SessionStateFeature::OnSessionStateChanged().Remove(this, &SessionStateFeatureListener::HandleSessionStateChanged);
}

void SessionStateFeatureListener::HandleSessionStateChanged(SessionStateFeature::XrSessionState state) {
    using enum SessionStateFeature::XrSessionState;
    // Each state raises its own event alone: FOCUSED does not raise the visible event too, but
    // falling back from FOCUSED to VISIBLE does.
    if (state == IDLE) OnApplicationIdle.Invoke();
    if (state == VISIBLE) OnApplicationVisible.Invoke();
    if (state == FOCUSED) OnApplicationFocused.Invoke();
    if (debugAllStates) Log::Info("[SessionStateFeatureListener] Session state changed to: " + EnumName(state));
}

void XRInputRunningListener::Describe(Type<XRInputRunningListener>& type) {
    type.Field("OnSessionActive", &XRInputRunningListener::OnSessionActive)
        .Field("OnSessionInactive", &XRInputRunningListener::OnSessionInactive);
}

void XRInputRunningListener::OnFrame() {
    if (!xrInput || xrInput->IsRunning() == isRunning) return;
    // The two values differ at this point, so flipping the flag is the same as taking over the new
    // value.
    isRunning = !isRunning;
    (isRunning ? OnSessionActive : OnSessionInactive).Invoke();
}

} // namespace Zelvo::XRInteractionSystem
