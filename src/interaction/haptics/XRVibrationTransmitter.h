#pragma once

#include "engine/xr/interactors/InputInteractor.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

/// The base of the components that make a hand vibrate. A hand is any input interactor.
class XRVibrationTransmitter : public Component {
public:
    static void Describe(Type<XRVibrationTransmitter>& type);

    /// Also when the amplitude or the duration is zero.
    void SendVibrationToHand(Ref<InputInteractor> hand);
    void SetImpulse(HapticImpulse impulse);

protected:
    float _vibrationAmplitude = 0; ///< From 0 to 1.
    float _vibrationDuration = 0;  ///< In seconds.
};

/// Makes every hand in the scenes vibrate, inactive ones too.
class GlobalVibrationBehaviour : public XRVibrationTransmitter {
public:
    static void Describe(Type<GlobalVibrationBehaviour>& type);

    /// To the hands that there were at the last refresh; it refreshes first if there were none.
    void SendVibrationToAll();
    /// Runs at creation, and at each enabling.
    void RefreshInteractorList() { _inputInteractors = FindComponents<InputInteractor>(Include::Inactive); }

protected:
    void OnCreate() override { RefreshInteractorList(); }
    void OnEnable() override { RefreshInteractorList(); }

private:
    std::vector<Ref<InputInteractor>> _inputInteractors;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Input

namespace Zelvo {
using XRInteractionKit::Interaction::Input::XRVibrationTransmitter;
}
