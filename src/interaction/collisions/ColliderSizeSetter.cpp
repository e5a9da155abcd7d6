/*
 * Resizes the collider on the component's own object, either to a size given directly or to one
 * picked from a list by index. The index version only looks the size up and hands it to the other.
 */
#include "interaction/collisions/ColliderSizeSetter.h"

#include "base/ItemAt.h"
#include "engine/physics/Collider.h"

namespace Zelvo::XRInteractionSystem::Collisions {

void ColliderSizeSetter::Describe(Type<ColliderSizeSetter>& type) {
    type.Field("sizes", &ColliderSizeSetter::sizes)
        .Operation("SetColliderSize", Overload<int>(&ColliderSizeSetter::SetColliderSize))
        .Operation("SetColliderSize", Overload<Vector3>(&ColliderSizeSetter::SetColliderSize));
}

void ColliderSizeSetter::SetColliderSize(int index) const {
    // An index outside the list yields null, which leaves the collider as it was and logs an
    // error.
    if (const Vector3* size = ItemAt(sizes, index)) return SetColliderSize(*size);
    Log::Error("Index out of range", this);
}

void ColliderSizeSetter::SetColliderSize(Vector3 size) const {
    const Ref<Collider> collider = GetComponent<Collider>();
    if (const Ref<BoxCollider> box = collider.As<BoxCollider>()) return box->SetSize(size);
    // Only x counts: a size of (3, 1, 1) gives a radius of 1.5.
    if (const Ref<SphereCollider> sphere = collider.As<SphereCollider>()) return sphere->SetRadius(size.x / 2);
    Log::Error("Unsupported collider type", this);
}

} // namespace Zelvo::XRInteractionSystem::Collisions
