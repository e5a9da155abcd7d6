#pragma once

#include "state/variables/FloatVariable.h"

namespace Zelvo::Utils::Math {

/// Tells whether the share of time spent on a target is above a required percentage.
class AccuracyPercentageCheck : public Component {
public:
    static void Describe(Type<AccuracyPercentageCheck>& type);

    /// No time at all counts as under.
    void IsAboveAccuracyPercentage();

private:
    Ref<FloatVariable> _timeOnTarget, _totalTime;
    float _percentageAccuracy = 0;
    SceneEvent<> _isAboveEvent, _isUnderEvent;
};

} // namespace Zelvo::Utils::Math
