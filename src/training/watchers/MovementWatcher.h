#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Reports when an object starts or stops moving, by where it is at one check and at the next.
class MovementWatcher : public Component {
public:
    static void Describe(Type<MovementWatcher>& type);

protected:
    void OnEnable() override;
    void OnFrame() override;

    virtual const SceneObject& Watched() const = 0;
    virtual void Report(bool isMoving) = 0;

    /// Ends the current period, and begins the next.
    void Check();

    bool wasTargetMoved = false;

private:
    float distanceThreshold = 0.02f; ///< Metres, read at each enabling. Exactly this far is not a movement.
    float timeToCheck = 2;           ///< Scaled seconds.

    Vector3 lastPosition{0, 0, 0};
    float timer = 0, sqrDistanceThreshold = 0;
};

/// Watches any object. What it last reported outlasts its being disabled.
class SceneObjectMovementWatcher : public MovementWatcher {
public:
    static void Describe(Type<SceneObjectMovementWatcher>& type);

    SceneEvent<bool> OnSceneObjectIsMoving;

private:
    const SceneObject& Watched() const override { return *targetSceneObject; }
    void Report(bool isMoving) override { OnSceneObjectIsMoving.Invoke(isMoving); }

    Ref<SceneObject> targetSceneObject;
};

} // namespace Zelvo::Utils
