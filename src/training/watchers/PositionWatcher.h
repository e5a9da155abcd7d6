#pragma once

#include "training/watchers/PairWatcher.h"

namespace Zelvo::Utils {

/// Watches whether the distance from one transform to another, or to a point, lies within a band.
class PositionWatcher : public PairWatcher {
public:
    using FloatEvent = SceneEvent<float>;

    static void Describe(Type<PositionWatcher>& type);

    /// Whether it has both ends to measure between. Without them the two operations below do nothing.
    bool CanMeasure() const { return FirstTarget() && (SecondTarget() || usePositionAsSecondTarget); }
    void CheckPosition();
    /// Answers through OnDistanceRequested.
    void GetDistance();

    bool CurrentlyBelow() const { return _currentlyBelow; }
    void SetCurrentlyBelow(bool isBelow) { _currentlyBelow = isBelow; }

    bool usePositionAsSecondTarget = false;
    Vector3 _alternativeSecondPosition{0, 0, 0};

    SceneEvent<> OnBelowDistance, OnAboveDistance; ///< Inside the band, and outside it.
    FloatEvent OnDistanceChanged;                  ///< By more than the precision since the previous check.
    FloatEvent OnDistanceRequested;

protected:
    void OnFrame() override;

private:
    float Measure();

    float minDistance = 0, maxDistance = 0.01f;
    float distanceChangedPrecision = 0.001f;
    Vector3 comparisonAxis{1, 1, 1}; ///< A weight for each axis.
    bool runOnUpdate = true;

    bool _currentlyBelow = false;
    float _currentDistance = 0, _lastDistance = -1;
    Vector3 firstPosition{0, 0, 0}, secondPosition{0, 0, 0};
};

} // namespace Zelvo::Utils
