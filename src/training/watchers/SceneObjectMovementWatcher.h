#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Looks at intervals whether an object has moved, and reports when it starts or stops.
class SceneObjectMovementWatcher : public Component {
public:
    static void Describe(Type<SceneObjectMovementWatcher>& type);

    SceneEvent<bool> OnSceneObjectIsMoving;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    Ref<SceneObject> targetSceneObject;
    float distanceThreshold = 0.02f;
    float timeToCheck = 2;

    Vector3 lastPosition{0, 0, 0};
    float timer = 0, sqrDistanceThreshold = 0;
    bool wasTargetMoved = false;
};

} // namespace Zelvo::Utils
