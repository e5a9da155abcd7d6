#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Follows another object at the offset, in position and in Euler angles, that it had when it started.
class TargetFollower : public Component {
public:
    static void Describe(Type<TargetFollower>& type);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SceneObject> target;
    bool freezeXRotation = false, freezeYRotation = false, freezeZRotation = false;
    bool freezeXPosition = false, freezeYPosition = false, freezeZPosition = false;
    bool invertXZPosition = false; ///< Exchanges x and z of the place that it goes to.
    Vector3 initialPosition{0, 0, 0}, initialRotation{0, 0, 0};
    Vector3 positionShift{0, 0, 0}, rotationShift{0, 0, 0};
};

} // namespace Zelvo::Utils
