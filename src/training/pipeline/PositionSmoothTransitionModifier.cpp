/*
 * Moves the position over `duration` from a start to a destination, along an easing curve.
 * Starting only resets the clock and sets flags; the work is done in Apply, which lets Advance
 * capture the start and add the frame's time, and then blends by Progress.
 */
#include "training/pipeline/PositionSmoothTransitionModifier.h"

namespace Zelvo::Utils {

void PositionSmoothTransitionModifier::Describe(Type<PositionSmoothTransitionModifier>& type) {
    using Self = PositionSmoothTransitionModifier;
    type.Base<TransformModifier>()
        .Field("destinationTransform", &Self::destinationTransform)
        .Field("destinationPosition", &Self::destinationPosition)
        .Field("duration", &Self::duration)
        .Field("easingCurve", &Self::easingCurve)
        .Field("autoStartOnEnable", &Self::autoStartOnEnable)
        .Field("holdDestinationWhenFinished", &Self::holdDestinationWhenFinished)
        .Field("onDestinationReached", &Self::onDestinationReached)
        .Property("IsRunning", &Self::IsRunning)
        .Property("Progress", &Self::Progress)
        .Operation("StartTransition", &Self::StartTransition)
        .Operation("StartTransitionFrom", &Self::StartTransitionFrom)
        .Operation("StopTransition", &Self::StopTransition);
}

void PositionSmoothTransitionModifier::OnEnable() {
    if (autoStartOnEnable) StartTransition();
}

void PositionSmoothTransitionModifier::StartTransition() {
    elapsed = 0;
    isRunning = pendingStartCapture = true;
}

void PositionSmoothTransitionModifier::StartTransitionFrom(Vector3 fromPosition) {
    StartTransition();
    startPosition = fromPosition;
    // Must follow StartTransition, which asks for a capture; left set, the flag would make Advance
    // replace the given start with the incoming position.
    pendingStartCapture = false;
}

void PositionSmoothTransitionModifier::StopTransition() {
    elapsed = 0;
    isRunning = pendingStartCapture = false;
}

void PositionSmoothTransitionModifier::Apply(Vector3& pos, Quaternion&, Ref<Transform>) {
    if (!isRunning && !holdDestinationWhenFinished) return;
    if (isRunning) Advance(pos);
    // Read on each call, so a moving destination is followed, even while holding after the end.
    const Vector3 destination = destinationTransform ? destinationTransform->Position() : destinationPosition;
    pos = Lerp(startPosition, destination, easingCurve.Evaluate(Progress()));
}

void PositionSmoothTransitionModifier::Advance(Vector3 incoming) {
    if (std::exchange(pendingStartCapture, false)) startPosition = incoming;
    elapsed += DeltaTime();
    if (elapsed < duration) return;
    // Cuts off the overshoot: with a duration of 1, 0.98 plus a frame of 0.03 ends at 1, not 1.01.
    // A duration of 0 ends on the first call.
    elapsed = duration;
    // Cleared before the event, so that a listener can start the next transition without having it
    // switched off again.
    isRunning = false;
    onDestinationReached.Invoke();
}

} // namespace Zelvo::Utils
