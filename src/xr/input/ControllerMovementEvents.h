#pragma once

#include "engine/Engine.h"

namespace Zelvo::XRInteractionSystem {

/// Reports when a controller starts or stops being moved, by where it is at one check and at the next. Each enabling
/// begins as not moving.
class ControllerMovementEvents : public Component {
public:
    static void Describe(Type<ControllerMovementEvents>& type);

    void CheckController();

    SceneEvent<bool> OnControllerMovingIs;

private:
    void OnEnable() override;
    void OnFrame() override;
    void BeginPeriod();

    Ref<SceneObject> controller;
    float distanceThreshold = 0.02f; ///< Metres; exactly this far is not a movement.
    float timeToCheck = 2;           ///< Scaled seconds.

    Vector3 controllerLastPos;
    float timer = 0, sqrDistanceThreshold = 0;
    bool wasControllerMoved = false;
};

} // namespace Zelvo::XRInteractionSystem
