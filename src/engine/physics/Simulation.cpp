/*
 * Keeps a Bullet world in line with the scene's colliders and rigid bodies, and moves the bodies.
 * Each physics step settles which bodies are simulated, updates the proxies, hands Bullet the
 * bodies' shapes and velocities, steps it, and copies the results back to the transforms. Trigger
 * overlaps are looked up after that, and the meetings are announced last. Version counters tell
 * Current which proxies are out of date, so queries between steps cost little when nothing has
 * changed.
 */
#include "engine/physics/Simulation.h"

#include "engine/scene/objects/World.h"

#include <ranges>

namespace Zelvo::Engine {
namespace {

const Vector3 Gravity{0, -9.81f, 0};
constexpr float Thinnest = 1e-4f, TouchingDistance = 1e-3f;

// Bullet's collision groups. Only bodies are ever paired, with scenery and with each other.
constexpr int Scenery = 1, Passive = 2, Moving = 4;

// Flat or zero sizes are raised to Thinnest. Bullet measures a capsule's height between the
// centres of its caps, so half sizes of 0.5 and 1 give a height of 2 and a capsule 3 long in all.
std::shared_ptr<btConvexShape> MakeShape(const ColliderShape& form) {
    const Vector3 half = glm::max(form.halfSize, Thinnest);
    if (form.kind == ColliderShape::Kind::Sphere) return std::make_shared<btSphereShape>(half.x);
    if (form.kind == ColliderShape::Kind::Capsule) return std::make_shared<btCapsuleShape>(half.x, 2 * half.y);
    auto box = std::make_shared<btBoxShape>(ToBullet(half));
    box->setMargin(std::min(box->getMargin(), TouchingDistance)); // the margin rounds the corners
    return box;
}

btTransform PoseOf(const Transform& transform) { return ToBullet(transform.Position(), transform.Rotation()); }

// The absolute value is needed because a quaternion and its negative are the same rotation. The
// limit allows a turn of about half a degree.
bool IsAlike(const btTransform& a, const btTransform& b) {
    return a.getOrigin().distance(b.getOrigin()) < Thinnest &&
           std::abs(a.getRotation().dot(b.getRotation())) > 0.99999f;
}

Vector3 VelocityOf(const Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedBody();
    return body && !body->isKinematic ? body->velocity : Vector3();
}

bool Admits(QueryFilter filter, const Collider& collider) {
    return filter.layers.Contains(collider.Owner().Layer()) && (filter.includesTriggers || !collider.IsTrigger());
}

/// Null for a Bullet body.
Collider* AnyColliderOf(const btCollisionObject& object) {
    // A Bullet body's user pointer leads to a Body, so casting it to a collider would be wrong.
    return btRigidBody::upcast(&object) ? nullptr : static_cast<Collider*>(object.getUserPointer());
}

struct NeighbourCollector final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (Collider* collider = AnyColliderOf(*object)) found.push_back(collider);
        return true;
    }

    std::vector<Collider*> found;
};

struct TouchCollector final : btCollisionWorld::ContactResultCallback {
    explicit TouchCollector(const btCollisionObject& object) : self(&object) {}

    // Replaces Bullet's test of groups and masks, under which two proxies would never be compared,
    // as their masks admit only Moving.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return AnyColliderOf(*static_cast<btCollisionObject*>(proxy->m_clientObject)) != nullptr;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may report the pair either way round.
        const btCollisionObject* other =
            a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
        Collider* collider = AnyColliderOf(*other);
        // One collider can give several points but is listed once. Points that are merely near,
        // with a positive distance, do not count.
        if (point.getDistance() <= 0 && std::ranges::count(found, collider) == 0) found.push_back(collider);
        return 0;
    }

    const btCollisionObject* self;
    std::vector<Collider*> found;
};

} // namespace

Simulation::Simulation() {
    _world.setGravity({0, 0, 0}); // each body brings its own
    // Sleeping proxies are then passed over in each step, and Update refreshes their bounds
    // itself.
    _world.setForceUpdateAllAabbs(false);
    App().On(Phase::Physics).Add(this, &Simulation::Step);
}

// The maps are destroyed before the world, which would otherwise still point to their objects.
Simulation::~Simulation() {
    for (Body& body : _bodies | std::views::values) Withdraw(body);
    for (Proxy& proxy : _proxies | std::views::values) Place(proxy, 0);
}

void Simulation::Add(Collider& collider) {
    // A map's nodes stay where they are, so the pointers to this proxy in its watch and its
    // collider hold until it is erased. It enters the world only at the next Current.
    const auto [found, isNew] = _proxies.try_emplace(collider.InstanceId());
    Proxy& proxy = found->second;
    proxy.collider = &collider;
    proxy.object.setUserPointer(&collider);
    proxy.object.setActivationState(ISLAND_SLEEPING); // Bullet leaves it where we put it
    collider._proxy = &proxy;
    if (isNew) {
        proxy.watch = _watches.size();
        _watches.push_back({collider.InstanceId(), &proxy, &collider, &collider.GetTransform()});
    }
    ++_proxiesVersion;
}

void Simulation::Remove(Collider& collider) {
    const auto found = _proxies.find(collider.InstanceId());
    if (found == _proxies.end()) return;
    // Has to come before Place, since a proxy outside the world has no bounds by which to find its
    // neighbours.
    ForgetTouchesAround(found->second);
    Place(found->second, 0);
    const std::size_t place = found->second.watch;
    // The last watch fills the gap, so nothing else shifts. With four watches, removing place 1
    // moves the one at 3 there, and its proxy must learn the new place.
    if (place + 1 != _watches.size()) {
        _watches[place] = _watches.back();
        _watches[place].proxy->watch = place;
    }
    _watches.pop_back();
    collider._proxy = nullptr;
    _proxies.erase(found);
    ++_proxiesVersion;
}

void Simulation::Add(Rigidbody& body) {
    const auto [found, isNew] = _bodies.try_emplace(body.InstanceId());
    found->second.component = &body;
    if (isNew) {
        found->second.watch = _bodyWatches.size();
        _bodyWatches.push_back({body.InstanceId(), &found->second, &body});
    }
    // Part of what Current compares for each proxy, so that they all look up their attached body
    // again.
    ++_bodiesVersion;
}

void Simulation::Remove(Rigidbody& body) {
    // The extracted node keeps the Body alive until its Bullet body has left the world.
    if (auto removed = _bodies.extract(body.InstanceId())) {
        Withdraw(removed.mapped());
        const std::size_t place = removed.mapped().watch;
        if (place + 1 != _bodyWatches.size()) {
            _bodyWatches[place] = _bodyWatches.back();
            _bodyWatches[place].body->watch = place;
        }
        _bodyWatches.pop_back();
    }
    ++_bodiesVersion;
}

btCollisionWorld& Simulation::Current() {
    // A proxy's versions change only with one of these, so while they stand still every proxy is as it was.
    const Stamp now = Now();
    if (_updatedAt == now) return _world;
    // Nor has any collider's setting changed while no setting has changed.
    const bool mayBeEdited = !_updatedAt || (*_updatedAt)[1] != now[1];
    // Step uses the same scratch list, and is done with it before it calls Current.
    _outdated.clear();
    for (std::size_t i = 0; i < _watches.size(); ++i) {
        const Watch& watch = _watches[i];
        // While no setting has changed, the stored version is compared with itself, which spares
        // reading the collider.
        const std::array versions{watch.transform->PoseVersion(),
                                  mayBeEdited ? watch.collider->SettingsVersion() : watch.versions[1], _bodiesVersion};
        if (!watch.isUpdated || watch.versions != versions) _outdated.emplace_back(watch.id, i);
    }
    // In the order of the colliders, as Bullet is given them.
    std::ranges::sort(_outdated);
    for (const std::size_t place : _outdated | std::views::values) Update(_watches[place]);
    _updatedAt = now;
    return _world;
}

Simulation::Proxy& Simulation::ProxyOf(const Collider& collider) {
    if (!collider._proxy) throw std::logic_error("The collider is not in the simulation.");
    return *static_cast<Proxy*>(collider._proxy);
}

// Current relies on the order: entry 1 is the one for settings.
Simulation::Stamp Simulation::Now() const {
    return {App().GetWorld().TransformChanges(), Collider::AnySettingsVersion(), _bodiesVersion, _proxiesVersion};
}

Collider* Simulation::ColliderOf(const btCollisionObject& object, QueryFilter filter) {
    Collider* collider = AnyColliderOf(object);
    return collider && Admits(filter, *collider) ? collider : nullptr;
}

std::vector<Ref<Collider>> Simulation::Touching(const Collider& collider, QueryFilter filter) {
    auto* proxy = static_cast<Proxy*>(collider._proxy);
    // Covers a collider that is switched off as well as one kept out of the world for its position
    // or size.
    if (!proxy || proxy->group == 0) return {};
    std::vector<Ref<Collider>> others;
    for (Collider* other : Touching(*proxy)) {
        if (Admits(filter, *other)) others.emplace_back(other);
    }
    return others;
}

// The list holds plain pointers. They stay valid because a collider that is removed first clears
// the lists of those around it.
const std::vector<Collider*>& Simulation::Touching(Proxy& proxy) {
    if (proxy.touching) return *proxy.touching;
    TouchCollector collector(proxy.object);
    _world.contactTest(&proxy.object, collector);
    std::ranges::sort(collector.found, {}, &Collider::InstanceId);
    return proxy.touching.emplace(std::move(collector.found));
}

// Clears the lists of the proxy and of the colliders whose bounds meet its own. Update calls this
// before and after a move, to reach both the old neighbours and the new.
void Simulation::ForgetTouchesAround(Proxy& proxy) {
    proxy.touching.reset();
    if (proxy.group == 0) return;
    NeighbourCollector neighbours;
    const btBroadphaseProxy& bounds = *proxy.object.getBroadphaseHandle();
    _broadphase.aabbTest(bounds.m_aabbMin, bounds.m_aabbMax, neighbours);
    for (const Collider* neighbour : neighbours.found) ProxyOf(*neighbour).touching.reset();
}

void Simulation::Step() {
    bool isAnySimulated = false;
    _outdated.clear();
    for (std::size_t i = 0; i < _bodyWatches.size(); ++i) {
        const BodyWatch& watch = _bodyWatches[i];
        // A body whose position is not finite, or is too far out, leaves the simulation until it
        // is back in range.
        const bool isSimulated = !watch.component->isKinematic && IsSane(watch.component->GetTransform().Position());
        if (isSimulated != watch.isSimulated) _outdated.emplace_back(watch.id, i);
        isAnySimulated |= isSimulated;
    }
    // A body that was not simulated in the last step has nothing to withdraw. The others go in the order of the bodies.
    std::ranges::sort(_outdated);
    for (const std::size_t place : _outdated | std::views::values) {
        BodyWatch& watch = _bodyWatches[place];
        // Only bodies whose state differs are listed, so flipping it is right. Both copies must
        // change together.
        watch.isSimulated = watch.body->isSimulated = !watch.isSimulated;
        // Makes Current choose the groups of the proxies again, as these depend on whether their
        // body is kinematic.
        ++_bodiesVersion;
        if (!watch.isSimulated) Withdraw(*watch.body);
    }
    if (isAnySimulated) {
        Current();
        GatherPieces();
        for (Body& body : _bodies | std::views::values) Prepare(body, DeltaTime());
        // With 0 substeps Bullet takes one step of exactly this length, instead of dividing it
        // into fixed ones.
        _world.stepSimulation(DeltaTime(), 0);
        // Comes before Follow, which overwrites the components' velocities: the contacts report
        // those from before the collision.
        NoteContacts();
        for (Body& body : _bodies | std::views::values) Follow(body);
    }
    // Runs even when no body is simulated, since a kinematic one can be moved into a zone.
    NoteZones();
    _meetings.Announce();
}

void Simulation::Update(Watch& watch) {
    Proxy& proxy = *watch.proxy;
    const Collider& collider = *proxy.collider;
    // Recorded before the early return below, so a collider that Bullet cannot take is not tried
    // again until something changes.
    watch.versions = {collider.GetTransform().PoseVersion(), collider.SettingsVersion(), _bodiesVersion};
    watch.isUpdated = true;
    watch.isZone = false;

    ForgetTouchesAround(proxy);
    const ColliderShape form = collider.Shape();
    if (!IsSane(collider.WorldCenter()) || !IsSane(form.halfSize)) return Place(proxy, 0);
    if (!proxy.shape || form != proxy.form) {
        // Leaves the world while its shape is exchanged, so that Bullet drops what it holds for
        // the old one. The later Place puts it back.
        Place(proxy, 0);
        proxy.form = form;
        proxy.shape = MakeShape(form);
        proxy.object.setCollisionShape(proxy.shape.get());
    }
    proxy.body = collider.AttachedBody();
    proxy.object.setWorldTransform(ToBullet(collider.WorldCenter(), collider.GetTransform().Rotation()));
    // Bullet bodies accept Scenery and Moving, 1 | 4, which does not include Passive, 2. They thus
    // pass through triggers, and through the proxies of solid colliders whose body is not
    // kinematic, which take part as pieces of that body instead.
    Place(proxy, collider.IsTrigger() || (proxy.body && !proxy.body->isKinematic) ? Passive : Scenery);
    // Must precede the second ForgetTouchesAround, which searches by these bounds.
    _world.updateSingleAabb(&proxy.object);
    ForgetTouchesAround(proxy);
    watch.isZone = proxy.group != 0 && collider.IsTrigger();
}

// Bullet takes the group when an object is added, so a change of group means removing it and
// adding it again.
void Simulation::Place(Proxy& proxy, int group) {
    if (proxy.group == group) return;
    if (proxy.group != 0) _world.removeCollisionObject(&proxy.object);
    if (group != 0) _world.addCollisionObject(&proxy.object, group, Moving);
    proxy.group = group;
}

// Relies on Current having just run, for the bodies and poses of the proxies. The map gives the
// pieces in order of id, so Prepare can compare them with the last step's one by one.
void Simulation::GatherPieces() {
    for (Proxy& proxy : _proxies | std::views::values) {
        if (proxy.group == 0 || !proxy.body || proxy.collider->IsTrigger()) continue;
        const auto body = _bodies.find(proxy.body->InstanceId());
        if (body == _bodies.end() || !body->second.isSimulated) continue;
        // The collider's pose as seen from its body: without rotation, a body at x = 2 and a
        // collider at x = 5 give 3.
        const btTransform placement = PoseOf(proxy.body->GetTransform()).inverseTimes(proxy.object.getWorldTransform());
        body->second.nextPieces.push_back({proxy.collider, proxy.shape, placement});
    }
}

void Simulation::Prepare(Body& body, float seconds) {
    Rigidbody& component = *body.component;
    // The stored acceleration is taken before the check below, so a body that is not simulated
    // does not save it up.
    const Vector3 acceleration =
        std::exchange(component._acceleration, {}) + (component.useGravity ? Gravity : Vector3());
    if (!body.isSimulated) return;

    // Comparing pointers is enough, as Update makes a new shape whenever the form changes.
    const auto isSame = [](const Piece& a, const Piece& b) {
        return a.shape == b.shape && IsAlike(a.placement, b.placement);
    };
    if (!body.object || !std::ranges::equal(body.pieces, body.nextPieces, isSame)) Rebuild(body);
    body.nextPieces.clear();

    // Gravity enters here, as the world has none: a step of 0.02 seconds adds about -0.196 to the
    // vertical velocity.
    component.velocity += acceleration * seconds;
    if (component.freezePosition || !IsSane(component.velocity)) component.velocity = {};
    if (component.freezeRotation || !IsSane(component.angularVelocity)) component.angularVelocity = {};

    btRigidBody& object = *body.object;
    // Stands in for a body without pieces, which has no shape to reckon from.
    btVector3 inertia(1, 1, 1);
    if (!body.pieces.empty()) body.shape->calculateLocalInertia(component.SafeMass(), inertia);
    object.setMassProps(component.SafeMass(), inertia);
    object.setLinearFactor(ToBullet(Vector3(component.freezePosition ? 0 : 1)));
    object.setAngularFactor(component.freezeRotation ? 0 : 1);
    object.setLinearVelocity(ToBullet(component.velocity));
    object.setAngularVelocity(ToBullet(component.angularVelocity));
    // Takes over any move made through the transform since the last step.
    object.setCenterOfMassTransform(PoseOf(component.GetTransform()));
}

void Simulation::Rebuild(Body& body) {
    // The old Bullet body points to the compound shape that the next line destroys, so it goes
    // first.
    Withdraw(body);
    body.shape = std::make_unique<btCompoundShape>(false);
    body.pieces = body.nextPieces;
    // Children are added in the order of the pieces, and NoteContacts uses a child's index to find
    // its piece. The compound holds bare pointers; the pieces keep the shapes alive.
    for (const Piece& piece : body.pieces) body.shape->addChildShape(piece.placement, piece.shape.get());

    body.object = std::make_unique<btRigidBody>(1.0f, nullptr, body.shape.get());
    body.object->setUserPointer(&body);
    // The body never falls asleep, so velocities set from outside take effect in each step.
    body.object->setActivationState(DISABLE_DEACTIVATION);
    body.object->setWorldTransform(PoseOf(body.component->GetTransform()));
    // A body without colliders gets an empty mask: it moves but hits nothing.
    _world.addRigidBody(body.object.get(), Moving, body.pieces.empty() ? 0 : Scenery | Moving);
}

void Simulation::Withdraw(Body& body) {
    if (body.object) _world.removeRigidBody(body.object.get());
    body.object.reset();
}

void Simulation::Follow(Body& body) {
    if (!body.object) return;
    Rigidbody& component = *body.component;
    component.velocity = FromBullet(body.object->getLinearVelocity());
    component.angularVelocity = FromBullet(body.object->getAngularVelocity());

    // What has not moved is left alone, free of rounding.
    Transform& transform = component.GetTransform();
    const Vector3 position = FromBullet(body.object->getWorldTransform().getOrigin());
    const btQuaternion q = body.object->getOrientation();
    if (position != transform.Position()) transform.SetPosition(position);
    // This quaternion takes w first, unlike Bullet's, which takes it last.
    if (component.angularVelocity != Vector3()) transform.SetRotation({q.w(), q.x(), q.y(), q.z()});
}

void Simulation::NoteContacts() {
    const auto colliderAt = [](const btCollisionObject& object, int piece) -> Collider* {
        if (!btRigidBody::upcast(&object)) return static_cast<Collider*>(object.getUserPointer());
        const std::vector<Piece>& pieces = static_cast<Body*>(object.getUserPointer())->pieces;
        // The index is checked because a contact need not name a piece, and the collider may be
        // gone by now.
        return piece >= 0 && piece < std::ssize(pieces) ? pieces[piece].collider.Get() : nullptr;
    };
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Points up to TouchingDistance apart count as touching. Wider ones count only if the
            // solver pushed the two apart there.
            if (point.getDistance() > TouchingDistance && point.getAppliedImpulse() <= 0) continue;
            Collider *a = colliderAt(*manifold.getBody0(), point.m_index0),
                     *b = colliderAt(*manifold.getBody1(), point.m_index1);
            if (a && b) _meetings.Note(*a, *b, VelocityOf(*b) - VelocityOf(*a));
        }
    }
}

void Simulation::NoteZones() {
    // Follow may have moved transforms since the step's first call.
    Current();
    // The order does not matter, as the meetings are kept by the colliders' ids.
    for (const Watch& watch : _watches) {
        if (!watch.isZone) continue;
        Proxy& zone = *watch.proxy;
        // Two overlapping triggers find each other and are noted twice, which Meetings allows.
        for (Collider* other : Touching(zone)) {
            // Equal when they are parts of one body, and when neither has one.
            if (zone.body != ProxyOf(*other).body) _meetings.Note(*zone.collider, *other);
        }
    }
}

} // namespace Zelvo::Engine
