/*
 * Impulses go out with one stored amplitude and duration, either to a hand given by the caller or
 * to a cached list of hands. The cache saves a scene search per send, so a hand that appears later
 * is reached only after the next refresh.
 */
#include "interaction/haptics/XRVibrationTransmitter.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

void XRVibrationTransmitter::Describe(Type<XRVibrationTransmitter>& type) {
    type.Field("_vibrationAmplitude", &XRVibrationTransmitter::_vibrationAmplitude)
        .Field("_vibrationDuration", &XRVibrationTransmitter::_vibrationDuration)
        .Operation("SendVibrationToHand", &XRVibrationTransmitter::SendVibrationToHand);
}

// The hand must not be null, as its name is read before anything is sent.
void XRVibrationTransmitter::SendVibrationToHand(Ref<InputInteractor> hand) {
    Log::Info("make " + hand->Name() + " vibrate", this);
    hand->SendHapticImpulse(_vibrationAmplitude, _vibrationDuration);
}

void XRVibrationTransmitter::SetImpulse(HapticImpulse impulse) {
    _vibrationAmplitude = impulse.amplitude;
    _vibrationDuration = impulse.duration;
}

void GlobalVibrationBehaviour::Describe(Type<GlobalVibrationBehaviour>& type) {
    type.Base<XRVibrationTransmitter>()
        .Operation("SendVibrationToAll", &GlobalVibrationBehaviour::SendVibrationToAll)
        .Operation("RefreshInteractorList", &GlobalVibrationBehaviour::RefreshInteractorList);
}

void GlobalVibrationBehaviour::SendVibrationToAll() {
    if (_inputInteractors.empty()) RefreshInteractorList();
    // The loop walks a copy, so a refresh set off during a send cannot invalidate it.
    for (const Ref<InputInteractor>& hand : std::vector(_inputInteractors)) {
        if (hand) SendVibrationToHand(hand);
    }
}

} // namespace Zelvo::XRInteractionKit::Interaction::Input
