#include "training/watchers/SceneObjectMovementWatcher.h"

namespace Zelvo::Utils {

void SceneObjectMovementWatcher::Describe(Type<SceneObjectMovementWatcher>& type) {
    using Self = SceneObjectMovementWatcher;
    type.Field("targetSceneObject", &Self::targetSceneObject)
        .Field("distanceThreshold", &Self::distanceThreshold)
        .Field("timeToCheck", &Self::timeToCheck)
        .Field("OnSceneObjectIsMoving", &Self::OnSceneObjectIsMoving);
}

void SceneObjectMovementWatcher::OnEnable() {
    timer = 0;
    sqrDistanceThreshold = distanceThreshold * distanceThreshold;
    lastPosition = targetSceneObject->GetTransform().Position();
}

void SceneObjectMovementWatcher::OnFrame() {
    timer += DeltaTime();
    if (timer <= timeToCheck) return;
    timer = 0;
    const Vector3 position = targetSceneObject->GetTransform().Position();
    const bool moved = SquaredLength(position - std::exchange(lastPosition, position)) > sqrDistanceThreshold;
    if (std::exchange(wasTargetMoved, moved) != moved) OnSceneObjectIsMoving.Invoke(moved);
}

} // namespace Zelvo::Utils
