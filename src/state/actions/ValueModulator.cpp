/*
 * Polls a float variable each frame, evaluates a curve at its value and raises events once the
 * result has moved by at least the threshold.
 */
#include "state/actions/ValueModulator.h"

namespace Zelvo::Utils {

void ValueModulator::Describe(Type<ValueModulator>& type) {
    type.Field("inputVariable", &ValueModulator::inputVariable)
        .Field("invertMapping", &ValueModulator::invertMapping)
        .Field("minOutputValue", &ValueModulator::minOutputValue)
        .Field("maxOutputValue", &ValueModulator::maxOutputValue)
        .Field("responseCurve", &ValueModulator::responseCurve)
        .Field("changeThreshold", &ValueModulator::changeThreshold)
        .Field("onValueChanged", &ValueModulator::onValueChanged)
        .Field("onReachedMinimum", &ValueModulator::onReachedMinimum)
        .Field("onReachedMaximum", &ValueModulator::onReachedMaximum);
}

void ValueModulator::OnFrame() {
    if (!inputVariable) return;
    const float input = inputVariable->Value();
    // With inversion, an input of 0.2 reads the curve at 0.8. Nothing clamps the input here, so
    // 1.5 reads it at -0.5.
    const float output = responseCurve.Evaluate(invertMapping ? 1 - input : input);
    // Measured from the last reported output, not the previous frame's, so slow drift adds up: at
    // a threshold of 0.001, steps of 0.0004 are reported at the third.
    if (std::abs(output - lastOutputValue) < changeThreshold) return;

    lastOutputValue = output;
    onValueChanged.Invoke(output);
    if (Approximately(output, minOutputValue)) {
        onReachedMinimum.Invoke();
    } else if (Approximately(output, maxOutputValue)) {
        onReachedMaximum.Invoke();
    }
}

} // namespace Zelvo::Utils
