/*
 * Runs one endless routine per enabled component, which stores what the derived class's Measure
 * returns. Measure only computes; the writing happens in the base class.
 */
#include "training/watchers/ProgressMeasure.h"

namespace Zelvo::Utils::Transforms {

void ProgressMeasure::Describe(Type<ProgressMeasure>& type) {
    type.Field("currentInterpolation", &ProgressMeasure::currentInterpolation)
        .Property("CurrentInterpolationValue", &ProgressMeasure::CurrentInterpolationValue);
}

// The loop has no exit of its own: OnDisable stops it, and enabling starts a new one.
Routine ProgressMeasure::KeepMeasuring() {
    while (true) {
        currentInterpolation->SetValue(Measure());
        co_await NextFrame();
    }
}

void DisplacementInterpolationTracker::Describe(Type<DisplacementInterpolationTracker>& type) {
    using Self = DisplacementInterpolationTracker;
    type.Base<ProgressMeasure>()
        .Field("currentCorrectedDistanceVariable", &Self::currentCorrectedDistanceVariable)
        .Field("startFloat", &Self::startFloat)
        .Field("endFloat", &Self::endFloat);
}

float DisplacementInterpolationTracker::Measure() const {
    const float span = std::abs(endFloat - startFloat);
    // The span has no sign, so the displacement's own sign survives. From 2 to -2 the span is 4,
    // and a displacement of -1 gives -0.25.
    return span > 0 ? currentCorrectedDistanceVariable->Value() / span : 0;
}

} // namespace Zelvo::Utils::Transforms
