#pragma once

#include "interaction/haptics/XRVibrationTransmitter.h"
#include "state/flags/GadgetTag.h"
#include "state/variables/ObjectVariables.h"

namespace Zelvo::XRInteractionKit::Interaction {

/// The pulse of the UI. If the headset is a Pico when this is created, the pulse is scaled up for that.
class UIVibrationFeedback : public XRVibrationTransmitter {
public:
    static void Describe(Type<UIVibrationFeedback>& type);

    void SendVibration(Ref<InputInteractor> hand) { SendVibrationToHand(hand); }

private:
    void OnCreate() override { SetVibrationValues(); }
    void SetVibrationValues();

    Ref<AssetObjectVariable> _currentHeadset;
    Ref<GadgetTag> _picoGadgetTag;
    float _editorToPicoAmplitudeCoefficent = 20, _editorToPicoDurationCoefficent = 14.29f;
};

} // namespace Zelvo::XRInteractionKit::Interaction
