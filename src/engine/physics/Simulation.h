#pragma once

// The one header that shows Bullet, for this folder's source files only.

#include "engine/physics/Meetings.h"

#include <btBulletDynamicsCommon.h>

namespace Zelvo::Engine {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vector3 position, Quaternion q) {
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// Whether Bullet can be given it: finite, and nearer than any scene reaches.
inline bool IsSane(Vector3 v) { return SquaredLength(v) < 1e12f; }

/// The application's physics world. Every enabled collider has a proxy in it, which queries and zones look at and which
/// follows the collider's transform. A rigid body that is not kinematic also has a Bullet body, made of the shapes of
/// its solid colliders, which its transform follows.
class Simulation : public Tracked {
public:
    Simulation();
    ~Simulation() override;
    static Simulation& Get() { return App().Shared<Simulation>(); }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    /// The world, with every proxy where its collider is now.
    btCollisionWorld& Current();
    /// Null for a Bullet body, and for a collider that the filter refuses.
    static Collider* ColliderOf(const btCollisionObject& object, QueryFilter filter);
    /// What the collider touches, exactly, in the order the colliders were made. Call Current first.
    std::vector<Ref<Collider>> Touching(const Collider& collider, QueryFilter filter);

private:
    struct Proxy {
        Collider* collider;
        btCollisionObject object;
        std::shared_ptr<btConvexShape> shape;
        ColliderShape form;
        Ref<Rigidbody> body;
        int group = 0;                                  ///< 0 while it is not in the world.
        std::optional<std::vector<Collider*>> touching; ///< Kept until it or something near it changes.
        std::size_t watch = 0;                          ///< Its place in _watches.
    };

    /// What Current compares of a proxy, side by side with those of the others, so that a look at them all reads
    /// little more than their transforms.
    struct Watch {
        int id;
        Proxy* proxy;
        const Collider* collider;
        const Transform* transform;
        std::array<std::uint32_t, 3> versions{}; ///< Of pose, settings and bodies, when last updated.
        bool isUpdated = false;
        bool isZone = false; ///< A trigger in the world.
    };

    /// What changes whatever any proxy's versions are: transforms, collider settings, bodies, and the proxies.
    using Stamp = std::array<std::uint64_t, 4>;

    struct Piece {
        Ref<Collider> collider;
        std::shared_ptr<btConvexShape> shape;
        btTransform placement;
    };

    struct Body {
        Rigidbody* component;
        std::size_t watch = 0; ///< Its place in _bodyWatches.
        bool isSimulated = false;
        std::vector<Piece> pieces, nextPieces;
        std::unique_ptr<btCompoundShape> shape;
        std::unique_ptr<btRigidBody> object;
    };

    /// What each step reads of every body, side by side with the others.
    struct BodyWatch {
        int id;
        Body* body;
        const Rigidbody* component;
        bool isSimulated = false; ///< As the body's, kept here so that a step that changes nothing leaves it alone.
    };

    void Step();
    Stamp Now() const;
    /// That of a collider in the world.
    static Proxy& ProxyOf(const Collider& collider);
    void Update(Watch& watch);
    void ForgetTouchesAround(Proxy& proxy);
    const std::vector<Collider*>& Touching(Proxy& proxy);
    void Place(Proxy& proxy, int group);
    void GatherPieces();
    void Prepare(Body& body, float seconds);
    void Rebuild(Body& body);
    void Withdraw(Body& body);
    static void Follow(Body& body);
    void NoteContacts();
    void NoteZones();

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    std::map<int, Proxy> _proxies;                      ///< By instance id, as are the bodies.
    std::vector<Watch> _watches;                        ///< One for each proxy, in no particular order.
    std::vector<std::pair<int, std::size_t>> _outdated; ///< Scratch: ids, and places among the watches.
    std::map<int, Body> _bodies;
    std::vector<BodyWatch> _bodyWatches; ///< One for each body, in no particular order.
    std::uint32_t _bodiesVersion = 0;
    std::uint64_t _proxiesVersion = 0;
    std::optional<Stamp> _updatedAt; ///< When Current last brought every proxy up to date.
    Meetings _meetings;
};

} // namespace Zelvo::Engine
