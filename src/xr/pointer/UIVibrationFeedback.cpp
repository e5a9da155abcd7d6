/*
 * Adapts the inherited pulse to the headset at creation, before anything is sent through
 * SendVibration.
 */
#include "xr/pointer/UIVibrationFeedback.h"

namespace Zelvo::XRInteractionKit::Interaction {

void UIVibrationFeedback::Describe(Type<UIVibrationFeedback>& type) {
    using Self = UIVibrationFeedback;
    type.Base<XRVibrationTransmitter>()
        .Field("_currentHeadset", &Self::_currentHeadset)
        .Field("_picoGadgetTag", &Self::_picoGadgetTag)
        .Field("_editorToPicoAmplitudeCoefficent", &Self::_editorToPicoAmplitudeCoefficent)
        .Field("_editorToPicoDurationCoefficent", &Self::_editorToPicoDurationCoefficent)
        .Operation("SendVibration", &Self::SendVibration);
}

void UIVibrationFeedback::SetVibrationValues() {
    if (!_picoGadgetTag || !_currentHeadset || _currentHeadset->Value() != _picoGadgetTag) return;
    // Scales the inherited values in place, so this must run once per object. With the default
    // factors, an amplitude of 0.05 becomes 1, and a second run would make it 20.
    _vibrationAmplitude *= _editorToPicoAmplitudeCoefficent;
    _vibrationDuration *= _editorToPicoDurationCoefficent;
}

} // namespace Zelvo::XRInteractionKit::Interaction
