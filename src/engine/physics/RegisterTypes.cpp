/*
 * Adds the physics components to the registry in a single call.
 */
#include "engine/physics/RegisterTypes.h"

#include "engine/physics/Physics.h"

namespace Zelvo::Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Collider, BoxCollider, SphereCollider, CapsuleCollider, Rigidbody>();
}

} // namespace Zelvo::Engine
