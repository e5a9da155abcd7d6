/*
 * Tracks the enabled cameras in one list shared through the app, and converts points between
 * world, viewport and screen. Enabling appends to that list and disabling erases from it, so Main
 * searches in the order of enabling. The conversions and the frustum test all rest on HalfView,
 * which reads the field of view and the screen's size afresh at each call.
 */
#include "engine/graphics/Camera.h"

namespace Zelvo::Engine {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

} // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearMode", &Camera::clearMode)
        .Field("backgroundColor", &Camera::backgroundColor);
}

Ref<Camera> Camera::Main() {
    const auto firstMain = [](const std::vector<Ref<Camera>>& cameras) {
        const auto found = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) {
            return camera->IsActiveAndEnabled() && camera->Owner().Tag() == MainTag;
        });
        return found == cameras.end() ? nullptr : *found;
    };
    // A scene's components are all created before any is enabled, and ask for the camera as early as that.
    const std::vector<Ref<Camera>>& enabled = App().Shared<EnabledCameras>().list;
    const Ref<Camera> main = firstMain(enabled);
    return main ? main : firstMain(FindComponents<Camera>());
}

Ref<Transform> Camera::MainTransform() {
    const Ref<Camera> main = Main();
    return main ? &main->GetTransform() : nullptr;
}

void Camera::OnEnable() { App().Shared<EnabledCameras>().list.emplace_back(this); }
void Camera::OnDisable() { std::erase(App().Shared<EnabledCameras>().list, this); }

// A field of view of 60 on a 1920 by 1080 screen gives about 1.03 and 0.58.
Vector2 Camera::HalfView() const {
    const float halfHeight = std::tan(fieldOfView / 2 * DegreesToRadians);
    const Vector2 screen = Screen::Size();
    return {halfHeight * screen.x / screen.y, halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    if (local.z == 0) return {0, 0, 0};
    // Dividing by the half view at this depth puts the edges at -1 and 1; halving and adding 0.5
    // makes them 0 and 1. Behind the camera z is negative and x and y come out mirrored, so
    // callers must look at z too.
    return {Vector2(local) / (HalfView() * local.z) / 2.0f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 local((Vector2(viewport) * 2.0f - 1.0f) * HalfView() * viewport.z, viewport.z);
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToViewportPoint(world) * Vector3(Screen::Size(), 1);
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
    const Vector3 origin = GetTransform().Position();
    return {origin, Normalized(ViewportToWorldPoint({pixel / Screen::Size(), 1}) - origin)};
}

bool Camera::IsInFrustum(const Bounds& bounds) const {
    struct Plane {
        Vector3 inward; ///< In the camera's space.
        float offset = 0;
    };
    const Vector2 half = HalfView();
    const Plane planes[] = {{{1, 0, half.x}},  {{-1, 0, half.x}},           {{0, 1, half.y}},
                            {{0, -1, half.y}}, {{0, 0, 1}, -nearClipPlane}, {{0, 0, -1}, farClipPlane}};
    const Vector3 center = bounds.center - GetTransform().Position();
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        const Vector3 inward = GetTransform().TransformDirection(plane.inward);
        // The second term is the box's farthest reach along the normal. With the far plane at
        // 1000, a box centred at depth 1001 that reaches 2 towards the camera gives -1001 + 2 +
        // 1000 = 1 and stays.
        return glm::dot(inward, center) + glm::dot(glm::abs(inward), bounds.Extents()) + plane.offset >= 0;
    });
}

} // namespace Zelvo::Engine
