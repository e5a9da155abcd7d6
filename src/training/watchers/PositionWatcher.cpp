/*
 * Measures the weighted distance between its two ends, then reports changes of the distance and of
 * the band state. A check runs every frame or on request, and does both. GetDistance only measures
 * and answers, leaving the band state and the comparison value for changes untouched.
 */
#include "training/watchers/PositionWatcher.h"

namespace Zelvo::Utils {

void PositionWatcher::Describe(Type<PositionWatcher>& type) {
    using Self = PositionWatcher;
    type.Base<PairWatcher>()
        .Field("minDistance", &Self::minDistance)
        .Field("maxDistance", &Self::maxDistance)
        .Field("distanceChangedPrecision", &Self::distanceChangedPrecision)
        .Field("usePositionAsSecondTarget", &Self::usePositionAsSecondTarget)
        .Field("_alternativeSecondPosition", &Self::_alternativeSecondPosition)
        .Field("comparisonAxis", &Self::comparisonAxis)
        .Field("runOnUpdate", &Self::runOnUpdate)
        .Field("OnBelowDistance", &Self::OnBelowDistance)
        .Field("OnAboveDistance", &Self::OnAboveDistance)
        .Field("OnDistanceChanged", &Self::OnDistanceChanged)
        .Field("OnDistanceRequested", &Self::OnDistanceRequested)
        .Field("_currentDistance", &Self::_currentDistance)
        .Field("firstPosition", &Self::firstPosition)
        .Field("secondPosition", &Self::secondPosition)
        .Property("CurrentlyBelow", &Self::CurrentlyBelow, &Self::SetCurrentlyBelow)
        .Operation("CheckPosition", &Self::CheckPosition)
        .Operation("GetDistance", &Self::GetDistance);
}

void PositionWatcher::OnFrame() {
    if (runOnUpdate) CheckPosition();
}

void PositionWatcher::CheckPosition() {
    if (!CanMeasure()) return;
    const float distance = Measure();
    // Each check compares with the one before, not with the last value sent, so a drift within the
    // precision at every step raises nothing. The starting -1 makes the first check raise the
    // event for any precision below 1.
    const float last = std::exchange(_lastDistance, distance);
    if (distance > last + distanceChangedPrecision || distance < last - distanceChangedPrecision) {
        OnDistanceChanged.Invoke(distance);
    }
    // With a positive minimum both limits belong to the band; without one the maximum does not. At
    // a maximum of 0.01, a distance of exactly 0.01 is inside when the minimum is 0.005 and
    // outside when it is 0. Handlers of OnDistanceChanged have run by now, so they still see the
    // previous state.
    _currentlyBelow = minDistance > 0 ? minDistance <= distance && distance <= maxDistance : distance < maxDistance;
    Report(_currentlyBelow, OnBelowDistance, OnAboveDistance);
}

void PositionWatcher::GetDistance() {
    if (CanMeasure()) OnDistanceRequested.Invoke(Measure());
}

float PositionWatcher::Measure() {
    firstPosition = FirstTarget()->Position() * comparisonAxis;
    // The point takes precedence over a second target that is also set. A weight of 0 drops an
    // axis: with (1, 0, 1), the points (3, 9, 4) and (0, 0, 0) are 5 apart.
    secondPosition =
        (usePositionAsSecondTarget ? _alternativeSecondPosition : SecondTarget()->Position()) * comparisonAxis;
    return _currentDistance = glm::distance(firstPosition, secondPosition);
}

} // namespace Zelvo::Utils
