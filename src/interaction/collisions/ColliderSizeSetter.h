#pragma once

#include "engine/Engine.h"

namespace Zelvo::XRInteractionSystem::Collisions {

/// Resizes the first collider on its object, which must be a box or a sphere.
class ColliderSizeSetter : public Component {
public:
    static void Describe(Type<ColliderSizeSetter>& type);

    void SetColliderSize(int index) const;
    /// For a sphere, x is the diameter.
    void SetColliderSize(Vector3 size) const;

private:
    std::vector<Vector3> sizes;
};

} // namespace Zelvo::XRInteractionSystem::Collisions
