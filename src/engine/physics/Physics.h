#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Zelvo::Engine {

class Simulation;

// Both kinds of listener are components on the object of either collider, or on that of its rigid body. They are called
// in the physics step while their object is active, enabled or not. A meeting ends when the two part or one is switched
// off; when one is destroyed, nobody is told.

/// Hears of colliders meeting where at least one is a trigger and at least one has a rigid body.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    /// In each later physics step.
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
};

struct Contact {
    Ref<Collider> collider;   ///< The other one.
    Ref<Transform> transform; ///< That of its rigid body, or else its own.
    Vector3 relativeVelocity; ///< The other's less ours, before they met.
};

/// Hears of solid colliders touching, where at least one has a rigid body that is not kinematic.
class IContactListener {
public:
    virtual ~IContactListener() = default;
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}
};

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point, normal;
    float distance = 0;
};

/// Which colliders a query may find.
struct QueryFilter {
    /// Every layer but 2, "Ignore Raycast".
    static constexpr LayerMask DefaultLayers{-5};

    LayerMask layers = DefaultLayers;
    bool includesTriggers = true;
};

/// Questions about the enabled colliders, where they stand now. Results come nearest first, and in the order in which
/// the colliders were made where that does not decide. A cast along a zero direction goes nowhere.
struct PhysicsQueries {
    /// A collider that holds the ray's origin is not hit.
    static std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, QueryFilter filter = {});
    static std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, QueryFilter filter = {});
    /// What the sphere touches at its start is hit at distance 0, at the point nearest to its centre.
    static std::vector<RaycastHit> SphereCastAll(Ray ray, float radius, float maxDistance, QueryFilter filter = {});
    static std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, QueryFilter filter = {});
    /// As many as fit into `buffer`. Gives the part of it that they fill.
    static std::span<Ref<Collider>> OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer,
                                                  QueryFilter filter);
    /// The others that an enabled collider overlaps, whether or not any has a rigid body.
    static std::vector<Ref<Collider>> Overlapping(const Collider& collider, QueryFilter filter = {});
};

/// For asking PhysicsQueries::Overlapping of many colliders: it looks only once, when it is made, at where all stand.
class OverlapSurvey {
public:
    OverlapSurvey();
    std::vector<Ref<Collider>> Overlapping(const Collider& collider, QueryFilter filter = {}) const;

private:
    Simulation& _simulation;
};

} // namespace Zelvo::Engine
