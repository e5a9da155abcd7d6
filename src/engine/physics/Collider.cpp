#include "engine/physics/Collider.h"

#include "engine/physics/Simulation.h"

namespace Zelvo::Engine {
namespace {

/// Every shape is a box, which may be flat or a point, grown by a radius.
struct RoundedBox {
    explicit RoundedBox(const ColliderShape& shape)
        : core(shape.kind == ColliderShape::Kind::Box ? shape.halfSize : Vector3(0, shape.halfSize.y, 0)),
          radius(shape.kind == ColliderShape::Kind::Box ? 0 : shape.halfSize.x) {}

    Vector3 core;
    float radius;
};

} // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::_isTrigger)
        .Field("center", &Collider::_center)
        .Property("IsTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Property("Center", &Collider::Center, &Collider::SetCenter);
}

Ref<Rigidbody> Collider::AttachedBody() const {
    for (Ref<Transform> level = GetTransform(); level; level = level->Parent()) {
        if (const auto body = level->GetComponent<Rigidbody>(); body && body->IsEnabled()) return body;
    }
    return {};
}

Bounds Collider::WorldBounds() const {
    const RoundedBox box(Shape());
    const Transform& pose = GetTransform();
    const Vector3 extents = glm::abs(pose.Right()) * box.core.x + glm::abs(pose.Up()) * box.core.y +
                            glm::abs(pose.Forward()) * box.core.z + box.radius;
    return {WorldCenter(), extents * 2.0f};
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    const RoundedBox box(Shape());
    const Vector3 local = GetTransform().InverseTransformDirection(point - WorldCenter());
    const Vector3 nearest = MoveTowards(Bounds{{}, box.core * 2.0f}.ClosestPoint(local), local, box.radius);
    return nearest == local ? point : WorldCenter() + GetTransform().TransformDirection(nearest);
}

void Collider::OnEnable() { Simulation::Get().Add(*this); }
void Collider::OnDisable() { Simulation::Get().Remove(*this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>()
        .Field("size", &BoxCollider::_size)
        .Property("Size", &BoxCollider::Size, &BoxCollider::SetSize);
}

ColliderShape BoxCollider::Shape() const {
    return {ColliderShape::Kind::Box, glm::abs(_size * GetTransform().WorldScale()) / 2.0f};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &SphereCollider::_radius)
        .Property("Radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

ColliderShape SphereCollider::Shape() const {
    const Vector3 scale = glm::abs(GetTransform().WorldScale());
    return {ColliderShape::Kind::Sphere, {std::abs(_radius) * std::max({scale.x, scale.y, scale.z}), 0, 0}};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Property("Radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("Height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}

ColliderShape CapsuleCollider::Shape() const {
    const Vector3 scale = glm::abs(GetTransform().WorldScale());
    const float radius = std::abs(_radius) * std::max(scale.x, scale.z);
    return {ColliderShape::Kind::Capsule, {radius, std::max(0.0f, _height * scale.y / 2 - radius), 0}};
}

} // namespace Zelvo::Engine
