#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// The numbers are stored in scenes. Forces and accelerations last for the next physics step.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

/// Makes its object, with the colliders on and below it, something that moves: by gravity, forces and collisions, or,
/// when kinematic, only by its transform. Of two colliders that meet, one needs a body for anyone to hear of it.
/// It turns about its object's origin, and setting its transform moves it at once.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    /// In world space. A kinematic body ignores it; so does any body for a mode that does not exist.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void FreezeAll() { freezePosition = freezeRotation = true; }

    float mass = 1; ///< Kilograms.
    bool isKinematic = false;
    bool useGravity = true;
    bool freezePosition = false, freezeRotation = false;
    Vector3 velocity;        ///< Metres a second.
    Vector3 angularVelocity; ///< Radians a second.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Simulation;

    float SafeMass() const { return std::max(1e-6f, mass); }

    Vector3 _acceleration;
};

} // namespace Zelvo::Engine
