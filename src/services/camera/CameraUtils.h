#pragma once

#include "engine/graphics/Camera.h"

namespace Zelvo::Utils {

/// Tells whether something is in a camera's view, and whether the user is looking at it: whether a sphere swept along
/// the view reaches a collider of the object itself. Nothing blocks that gaze, and it passes over layer 2.
/// Without a camera each operation warns, and answers no.
class CameraUtils : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    /// Strictly inside the view and in front of the camera.
    static bool IsRenderingObjectInCamera(Vector3 position, Ref<Camera> camera);
    static bool IsRenderingObjectInCamera(Ref<SceneObject> renderedObj, Ref<Camera> camera);

    /// The gaze test. The target must be nearer than `distance`; the radius is 0.1 unless given.
    static bool IsRenderingObjectInCamera(Ref<SceneObject> target, float distance, Ref<Camera> camera);
    static bool IsRenderingObjectInCamera(Ref<SceneObject> target, float distance, float radius, Ref<Camera> camera);
    static bool IsRenderingObjectInCamera(Ref<SceneObject> target, float distance, float radius, Vector3 origin,
                                          Vector3 direction, LayerMask layerMask);

    /// Throws when a target is listed twice.
    static OrderedMap<Ref<SceneObject>, bool> IsRenderingObjectsInCamera(const Objects& targets, float distance,
                                                                         Ref<Camera> camera, float radius);
    /// The nearest target that the gaze reaches, or none.
    static Ref<SceneObject> PlayerIsLookingAtObjects(const Objects& targets, float distance, float radius,
                                                     Ref<Camera> camera);
};

} // namespace Zelvo::Utils
