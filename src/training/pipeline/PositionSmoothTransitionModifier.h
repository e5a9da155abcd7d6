#pragma once

#include "training/pipeline/TransformModifier.h"

namespace Zelvo::Utils {

/// Eases the position from a start to a destination. Its time passes only while a pipeline applies it.
class PositionSmoothTransitionModifier : public TransformModifier {
public:
    static void Describe(Type<PositionSmoothTransitionModifier>& type);
    PositionSmoothTransitionModifier() : TransformModifier({0.2f, 0.8f, 1, 1}) {}

    void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) override;

    bool IsRunning() const { return isRunning; }
    float Progress() const { return duration > 0 ? Clamp01(elapsed / duration) : 1; }

    /// From the position that next arrives.
    void StartTransition();
    void StartTransitionFrom(Vector3 fromPosition);
    void StopTransition();

protected:
    void OnEnable() override;

private:
    void Advance(Vector3 incoming);

    Ref<Transform> destinationTransform; ///< Overrides `destinationPosition`.
    Vector3 destinationPosition{0, 0, 0};
    float duration = 1;
    Curve easingCurve = Curve::EaseInOut();
    bool autoStartOnEnable = false;
    /// Goes on writing while it is not running: the destination after a transition, the start before one.
    bool holdDestinationWhenFinished = true;
    SceneEvent<> onDestinationReached;

    bool isRunning = false;
    float elapsed = 0;
    Vector3 startPosition{0, 0, 0};
    bool pendingStartCapture = false;
};

} // namespace Zelvo::Utils
