#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Keeps its object turned to the main camera, on top of the angles that it was created with.
class LookAtMainCamera : public Component {
public:
    static void Describe(Type<LookAtMainCamera>& type);

    /// Finds the camera anew, and turns once.
    void LookAtCamera();

protected:
    void OnCreate() override { _initialEuler = GetTransform().EulerAngles(); }
    void OnEnable() override { FindCamera(); }
    void OnFrame() override;

private:
    void FindCamera();
    void Turn();

    bool freezeXEuler = false, freezeYEuler = false, freezeZEuler = false;
    Vector3 _initialEuler{0, 0, 0};
    Ref<Transform> _cameraTransform;
};

} // namespace Zelvo::Utils
