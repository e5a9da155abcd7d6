#pragma once

#include "training/watchers/MovementWatcher.h"

namespace Zelvo::XRInteractionSystem {

/// Reports when a controller starts or stops being moved. Each enabling begins as not moving.
class ControllerMovementEvents : public Utils::MovementWatcher {
public:
    static void Describe(Type<ControllerMovementEvents>& type);

    void CheckController() { Check(); }

    SceneEvent<bool> OnControllerMovingIs;

private:
    void OnEnable() override;
    const SceneObject& Watched() const override { return *controller; }
    void Report(bool isMoving) override { OnControllerMovingIs.Invoke(isMoving); }

    Ref<SceneObject> controller;
};

} // namespace Zelvo::XRInteractionSystem
