#include "services/camera/CameraUtils.h"

#include "engine/physics/Physics.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {
namespace {

using Objects = CameraUtils::Objects;

constexpr float DefaultRadius = 0.1f;

bool Exists(Ref<Camera> camera, std::string_view operation = "IsRenderingObjectInCamera") {
    if (!camera) DebugManager::LogWarning(fmt::format("{} - Camera doesn't exist.", operation));
    return static_cast<bool>(camera);
}

Objects Gaze(Ray ray, float radius, float distance, LayerMask layers) {
    Objects reached;
    for (const RaycastHit& hit : PhysicsQueries::SphereCastAll(ray, radius, distance, {layers})) {
        reached.emplace_back(hit.collider->Owner());
    }
    return reached;
}

Objects Gaze(const Camera& camera, float radius, float distance) {
    return Gaze({camera.GetTransform().Position(), camera.GetTransform().Forward()}, radius, distance,
                QueryFilter::DefaultLayers);
}

} // namespace

bool CameraUtils::IsRenderingObjectInCamera(Vector3 position, Ref<Camera> camera) {
    if (!Exists(camera)) return false;
    const Vector3 point = camera->WorldToViewportPoint(position);
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}

bool CameraUtils::IsRenderingObjectInCamera(Ref<SceneObject> renderedObj, Ref<Camera> camera) {
    return IsRenderingObjectInCamera(renderedObj->GetTransform().Position(), camera);
}

bool CameraUtils::IsRenderingObjectInCamera(Ref<SceneObject> target, float distance, Ref<Camera> camera) {
    return IsRenderingObjectInCamera(target, distance, DefaultRadius, camera);
}

bool CameraUtils::IsRenderingObjectInCamera(Ref<SceneObject> target, float distance, float radius, Ref<Camera> camera) {
    if (!Exists(camera)) return false;
    const Transform& eye = camera->GetTransform();
    return IsRenderingObjectInCamera(target, distance, radius, eye.Position(), eye.Forward(),
                                     QueryFilter::DefaultLayers);
}

bool CameraUtils::IsRenderingObjectInCamera(Ref<SceneObject> target, float distance, float radius, Vector3 origin,
                                            Vector3 direction, LayerMask layerMask) {
    if (distance <= glm::distance(origin, target->GetTransform().Position())) return false;
    return std::ranges::count(Gaze({origin, direction}, radius, distance, layerMask), target) > 0;
}

OrderedMap<Ref<SceneObject>, bool> CameraUtils::IsRenderingObjectsInCamera(const Objects& targets, float distance,
                                                                           Ref<Camera> camera, float radius) {
    const Objects reached = Exists(camera) ? Gaze(*camera, radius, distance) : Objects();
    OrderedMap<Ref<SceneObject>, bool> answers;
    for (const Ref<SceneObject>& target : targets) answers.Add(target, std::ranges::count(reached, target) > 0);
    return answers;
}

Ref<SceneObject> CameraUtils::PlayerIsLookingAtObjects(const Objects& targets, float distance, float radius,
                                                       Ref<Camera> camera) {
    if (!Exists(camera, "PlayerIsLookingAtObjects")) return {};
    const Objects reached = Gaze(*camera, radius, distance);
    const auto first = std::ranges::find_first_of(reached, targets);
    return first == reached.end() ? nullptr : *first;
}

} // namespace Zelvo::Utils
