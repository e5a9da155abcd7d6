/*
 * Describes the rigid body's fields and operations, gathers the forces on it, and enters it in the
 * simulation while it is enabled. Forces and accelerations add up in _acceleration until
 * Simulation::Prepare takes them, whereas the other two modes change the velocity at once.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Simulation.h"

namespace Zelvo::Engine {

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("freezePosition", &Rigidbody::freezePosition)
        .Field("freezeRotation", &Rigidbody::freezeRotation)
        .Field("velocity", &Rigidbody::velocity)
        .Field("angularVelocity", &Rigidbody::angularVelocity)
        .Operation("SetKinematic", [](Rigidbody& body, bool isOn) { body.isKinematic = isOn; })
        .Operation("SetUseGravity", [](Rigidbody& body, bool isOn) { body.useGravity = isOn; })
        .Operation("AddForce", &Rigidbody::AddForce);
}

// With a mass of 2, a Force of 10 adds an acceleration of 5 for the next step, and an Impulse of
// 10 adds 5 to the velocity immediately.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
    case ForceMode::Force: _acceleration += force / SafeMass(); break;
    case ForceMode::Acceleration: _acceleration += force; break;
    case ForceMode::Impulse: velocity += force / SafeMass(); break;
    case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::OnEnable() { Simulation::Get().Add(*this); }
void Rigidbody::OnDisable() { Simulation::Get().Remove(*this); }

} // namespace Zelvo::Engine
