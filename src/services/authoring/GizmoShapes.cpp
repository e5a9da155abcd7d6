#include "services/authoring/GizmoShapes.h"

namespace Zelvo::Utils {

void LayeredGizmo::DrawIfShown(Gizmos& gizmos, float brightness) {
    if (!_layerController) _layerController = GetComponent<GizmoLayerController>();
    if (!_layerController || !_layerController->ShouldDrawGizmo()) return;
    gizmos.SetFrame(GetTransform().Position(), GetTransform().Rotation());
    Draw(gizmos, brightness);
}

void CustomArrowGizmo::Describe(Type<CustomArrowGizmo>& type) {
    type.Base<LayeredGizmo>()
        .Field("arrowColor", &CustomArrowGizmo::arrowColor)
        .Field("arrowLength", &CustomArrowGizmo::arrowLength)
        .Field("arrowHeadSize", &CustomArrowGizmo::arrowHeadSize);
}

void CustomArrowGizmo::Draw(Gizmos& gizmos, float brightness) {
    gizmos.SetColor(arrowColor * brightness);
    DrawArrow(gizmos);
}

void CustomArrowGizmo::DrawArrow(Gizmos& gizmos) const {
    const Vector3 tip = WorldForward * arrowLength;
    gizmos.DrawLine({}, tip);
    for (const Vector3& side : {WorldRight, -WorldRight, WorldUp, -WorldUp}) {
        gizmos.DrawLine(tip, tip + (side - WorldForward) * arrowHeadSize);
    }
}

void CustomCircleGizmo::Describe(Type<CustomCircleGizmo>& type) {
    type.Base<LayeredGizmo>()
        .Field("circleColor", &CustomCircleGizmo::circleColor)
        .Field("radius", &CustomCircleGizmo::radius)
        .Field("segments", &CustomCircleGizmo::segments);
}

void CustomCircleGizmo::Draw(Gizmos& gizmos, float brightness) {
    gizmos.SetColor(circleColor * brightness);
    DrawCircle(gizmos);
}

void CustomCircleGizmo::DrawCircle(Gizmos& gizmos) const {
    const auto point = [this](int index) {
        const float angle = 2 * Pi * static_cast<float>(index) / static_cast<float>(segments);
        return Vector3(std::cos(angle), 0, std::sin(angle)) * radius;
    };
    for (int i = 0; i < segments; ++i) gizmos.DrawLine(point(i), point(i + 1));
}

void GizmoColliderSync::InitializeColliders() {
    if (std::exchange(_collidersInitialized, true)) return;
    _cachedSphereCollider = GetComponent<SphereCollider>();
    _cachedBoxCollider = GetComponent<BoxCollider>();
}

void GizmoColliderSync::SyncWithCollider(GizmoShape shape, float& sphereRadius, Vector3& cubeSize) {
    InitializeColliders();
    const Vector3 scale = GetTransform().WorldScale();
    if ((shape == GizmoShape::Sphere || shape == GizmoShape::WireSphere) && _cachedSphereCollider) {
        sphereRadius = _cachedSphereCollider->Radius() * std::max({scale.x, scale.y, scale.z});
    } else if ((shape == GizmoShape::Cube || shape == GizmoShape::WireCube) && _cachedBoxCollider) {
        cubeSize = _cachedBoxCollider->Size() * scale;
    }
}

void GizmoCreator::Describe(Type<GizmoCreator>& type) {
    type.Base<LayeredGizmo>()
        .Field("shape", &GizmoCreator::shape)
        .Field("gizmoColor", &GizmoCreator::gizmoColor)
        .Field("sphereRadius", &GizmoCreator::sphereRadius)
        .Field("cubeSize", &GizmoCreator::cubeSize)
        .Field("direction", &GizmoCreator::direction)
        .Field("lineLength", &GizmoCreator::lineLength)
        .Field("_colliderSync", &GizmoCreator::_colliderSync)
        .Property("Shape", &GizmoCreator::Shape)
        .Property("SphereRadius", &GizmoCreator::SphereRadius)
        .Property("CubeSize", &GizmoCreator::CubeSize);
}

void GizmoCreator::DrawGizmo(Gizmos& gizmos, Color color) {
    if (!_colliderSync) _colliderSync = GetComponent<GizmoColliderSync>();
    if (_colliderSync) _colliderSync->SyncWithCollider(shape, sphereRadius, cubeSize);
    gizmos.SetColor(color);
    gizmos.SetFrame(GetTransform().Position(), _colliderSync ? GetTransform().Rotation() : Quaternion());

    switch (shape) {
    case GizmoShape::Sphere: return gizmos.DrawSphere({}, sphereRadius);
    case GizmoShape::WireSphere: return gizmos.DrawWireSphere({}, sphereRadius);
    case GizmoShape::Cube: return gizmos.DrawCube({}, cubeSize);
    case GizmoShape::WireCube: return gizmos.DrawWireCube({}, cubeSize);
    case GizmoShape::Line:
    case GizmoShape::Ray:
        return gizmos.DrawRay({}, (_colliderSync ? WorldForward : Normalized(direction)) * lineLength);
    }
}

} // namespace Zelvo::Utils
