/*
 * Turns two time variables into a percentage and raises one of two scene events, depending on how
 * it compares with the required value.
 */
#include "training/math/AccuracyPercentageCheck.h"

namespace Zelvo::Utils::Math {

void AccuracyPercentageCheck::Describe(Type<AccuracyPercentageCheck>& type) {
    using Self = AccuracyPercentageCheck;
    type.Field("_timeOnTarget", &Self::_timeOnTarget)
        .Field("_totalTime", &Self::_totalTime)
        .Field("_percentageAccuracy", &Self::_percentageAccuracy)
        .Field("_isAboveEvent", &Self::_isAboveEvent)
        .Field("_isUnderEvent", &Self::_isUnderEvent)
        .Operation("IsAboveAccuracyPercentage", &Self::IsAboveAccuracyPercentage);
}

void AccuracyPercentageCheck::IsAboveAccuracyPercentage() {
    // 30 s out of 40 s gives 75. The comparison is strict, so a required 75 raises the under
    // event. 0 / 0 is NaN, which compares false and ends there too.
    const float accuracy = _timeOnTarget->Value() / _totalTime->Value() * 100;
    (accuracy > _percentageAccuracy ? _isAboveEvent : _isUnderEvent).Invoke();
}

} // namespace Zelvo::Utils::Math
