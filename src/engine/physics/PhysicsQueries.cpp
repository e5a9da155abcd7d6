/*
 * Answers casts and sphere overlaps in two passes: Bullet's broadphase gathers the colliders whose
 * bounds lie in the way, then Sweep measures each of them by its own ClosestPoint. Both kinds end
 * in SphereCastAll, where a ray is a sphere of radius 0 and an overlap is a cast of length 0. It
 * goes through Simulation::Current, so that the bounds stand where the colliders are now.
 * Overlapping takes another path, to the lists of touching colliders that the simulation keeps.
 */
#include "engine/physics/Simulation.h"

namespace Zelvo::Engine {
namespace {

constexpr float LongestCast = 10'000, Skin = 1e-4f;

/// Collects the colliders whose bounds a moving sphere crosses.
struct Candidates final : btBroadphaseRayCallback {
    Candidates(Vector3 direction, float length, QueryFilter wanted) : filter(wanted) {
        for (int axis = 0; axis < 3; ++axis) {
            // An axis along which the ray does not move gets a huge inverse instead of a division
            // by zero.
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = direction[axis] < 0 ? 1 : 0;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (Collider* collider = Simulation::ColliderOf(*object, filter)) found.push_back(collider);
        return true;
    }

    QueryFilter filter;
    std::vector<Collider*> found;
};

/// Advances to the plane that touches the collider at its nearest point, again and again. On a convex shape that never
/// overshoots, and unlike Bullet's own casts, which stop a centimetre short, it ends on the surface.
std::optional<RaycastHit> Sweep(Collider& collider, Ray ray, float radius, float length) {
    // Stands as the normal when the centre starts inside the collider, where the nearest point
    // gives no direction.
    Vector3 normal = -ray.direction;
    float distance = 0;
    // The count ends a grazing approach, whose steps shrink without arriving.
    for (int step = 0; step < 64 && distance <= length + Skin; ++step) {
        const Vector3 center = ray.origin + ray.direction * distance, nearest = collider.ClosestPoint(center);
        const float apart = glm::distance(center, nearest), gap = apart - radius;
        if (apart > Skin) normal = (center - nearest) / apart;
        if (gap <= Skin) return RaycastHit{collider, nearest, normal, distance};

        // Head on, a sphere of radius 0.5 that starts 5 from a wall has a gap of 4.5 and an
        // approach of 1, so it arrives in one step. At 60 degrees to the normal the approach is
        // 0.5, and it travels twice the gap.
        const float approach = -glm::dot(normal, ray.direction);
        if (approach <= 0) break;
        distance += gap / approach;
    }
    return std::nullopt;
}

} // namespace

std::optional<RaycastHit> PhysicsQueries::Raycast(Ray ray, float maxDistance, QueryFilter filter) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(Ray ray, float maxDistance, QueryFilter filter) {
    std::vector<RaycastHit> hits = SphereCastAll(ray, 0, maxDistance, filter);
    // Exact, because Sweep returns an untouched 0 when it hits on its first step.
    std::erase_if(hits, [](const RaycastHit& hit) { return hit.distance == 0; });
    return hits;
}

std::vector<RaycastHit> PhysicsQueries::SphereCastAll(Ray ray, float radius, float maxDistance, QueryFilter filter) {
    // Written as negations so that NaN is refused too.
    if (!IsSane(ray.origin) || !IsSane(ray.direction) || !(radius >= 0) || !(maxDistance >= 0)) return {};
    ray.direction = Normalized(ray.direction);
    // An infinite distance becomes LongestCast; without a direction only the start is tested.
    const float length = ray.direction == Vector3() ? 0 : std::min(maxDistance, LongestCast);
    const btVector3 reach = ToBullet(Vector3(std::min(radius, LongestCast)));

    Candidates candidates(ray.direction, length + Skin, filter);
    btBroadphaseInterface& broadphase = *Simulation::Get().Current().getBroadphase();
    if (length > 0) {
        broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.PointAt(length)), candidates, -reach, reach);
    } else {
        broadphase.aabbTest(ToBullet(ray.origin) - reach, ToBullet(ray.origin) + reach, candidates);
    }

    std::vector<RaycastHit> hits;
    for (Collider* collider : candidates.found) {
        if (const auto hit = Sweep(*collider, ray, radius, length)) hits.push_back(*hit);
    }
    // The id settles equal distances, such as the zeros of an overlap.
    std::ranges::sort(hits, {},
                      [](const RaycastHit& hit) { return std::pair(hit.distance, hit.collider->InstanceId()); });
    return hits;
}

std::vector<Ref<Collider>> PhysicsQueries::OverlapSphere(Vector3 center, float radius, QueryFilter filter) {
    std::vector<Ref<Collider>> colliders;
    for (const RaycastHit& hit : SphereCastAll({center}, radius, 0, filter)) colliders.push_back(hit.collider);
    return colliders;
}

std::span<Ref<Collider>> PhysicsQueries::OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer,
                                                       QueryFilter filter) {
    const std::vector<RaycastHit> hits = SphereCastAll({center}, radius, 0, filter);
    // The hits are sorted, so a short buffer keeps the first of them.
    const std::span filled = buffer.first(std::min(hits.size(), buffer.size()));
    for (std::size_t i = 0; i < filled.size(); ++i) filled[i] = hits[i].collider;
    return filled;
}

std::vector<Ref<Collider>> PhysicsQueries::Overlapping(const Collider& collider, QueryFilter filter) {
    return OverlapSurvey().Overlapping(collider, filter);
}

// Called for its effect alone: the later questions do not bring the proxies up to date again.
OverlapSurvey::OverlapSurvey() : _simulation(Simulation::Get()) { _simulation.Current(); }

std::vector<Ref<Collider>> OverlapSurvey::Overlapping(const Collider& collider, QueryFilter filter) const {
    return _simulation.Touching(collider, filter);
}

} // namespace Zelvo::Engine
