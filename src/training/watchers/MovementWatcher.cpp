/*
 * Samples the watched object's position once per period and reports through the derived class when
 * the verdict changes. Enabling takes the first sample, so the watched object must exist by then.
 */
#include "training/watchers/MovementWatcher.h"

namespace Zelvo::Utils {

void MovementWatcher::Describe(Type<MovementWatcher>& type) {
    type.Field("distanceThreshold", &MovementWatcher::distanceThreshold)
        .Field("timeToCheck", &MovementWatcher::timeToCheck);
}

void MovementWatcher::OnEnable() {
    timer = 0;
    sqrDistanceThreshold = distanceThreshold * distanceThreshold;
    lastPosition = Watched().GetTransform().Position();
}

void MovementWatcher::OnFrame() {
    timer += DeltaTime();
    if (timer > timeToCheck) Check();
}

void MovementWatcher::Check() {
    // Time beyond the period is dropped, so checks come slightly further apart than timeToCheck.
    timer = 0;
    const Vector3 position = Watched().GetTransform().Position();
    // The exchange stores the new sample and yields the old one. At a threshold of 0.02, a drift
    // of 0.015 per period therefore counts as still, however far it adds up.
    const bool moved = SquaredLength(position - std::exchange(lastPosition, position)) > sqrDistanceThreshold;
    if (std::exchange(wasTargetMoved, moved) != moved) Report(moved);
}

void SceneObjectMovementWatcher::Describe(Type<SceneObjectMovementWatcher>& type) {
    type.Base<MovementWatcher>()
        .Field("targetSceneObject", &SceneObjectMovementWatcher::targetSceneObject)
        .Field("OnSceneObjectIsMoving", &SceneObjectMovementWatcher::OnSceneObjectIsMoving);
}

} // namespace Zelvo::Utils
