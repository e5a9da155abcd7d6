/*
 * Turns an object to the main camera in each frame. The camera's transform is kept between frames
 * and looked up again when it is missing, on enabling, or through LookAtCamera.
 */
#include "training/rig/LookAtMainCamera.h"

#include "engine/graphics/Camera.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {

void LookAtMainCamera::Describe(Type<LookAtMainCamera>& type) {
    type.Field("freezeXEuler", &LookAtMainCamera::freezeXEuler)
        .Field("freezeYEuler", &LookAtMainCamera::freezeYEuler)
        .Field("freezeZEuler", &LookAtMainCamera::freezeZEuler)
        .Operation("LookAtCamera", &LookAtMainCamera::LookAtCamera);
}

void LookAtMainCamera::LookAtCamera() {
    FindCamera();
    Turn();
}

void LookAtMainCamera::OnFrame() {
    if (!_cameraTransform) FindCamera();
    Turn();
}

void LookAtMainCamera::FindCamera() { _cameraTransform = Camera::MainTransform(); }

void LookAtMainCamera::Turn() {
    if (!_cameraTransform) return DebugManager::LogWarning("Camera main not found", Owner());
    const Vector3 looking = ToEuler(LookRotation(_cameraTransform->Position() - GetTransform().Position()));
    // A frozen axis is multiplied by 0 and keeps its initial angle: from 10 degrees, a direction
    // of 30 gives 40, or 10 when frozen.
    GetTransform().SetEulerAngles(_initialEuler + looking * Vector3(!freezeXEuler, !freezeYEuler, !freezeZEuler));
}

} // namespace Zelvo::Utils
