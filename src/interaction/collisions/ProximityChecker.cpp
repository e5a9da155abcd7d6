/*
 * Polls a sphere around the component and brings a shared set into line with what it finds. A
 * routine runs from enabling to disabling and calls the check, which can also be called from
 * outside with its own centre and radius. Both paths reuse the same buffers.
 */
#include "interaction/collisions/ProximityChecker.h"

#include "base/ItemAt.h"

namespace Zelvo::XRInteractionSystem::Collisions {

void ProximityChecker::Describe(Type<ProximityChecker>& type) {
    type.Field("nearObjects", &ProximityChecker::nearObjects)
        .Field("radius", &ProximityChecker::radius)
        .Field("_checkInterval", &ProximityChecker::_checkInterval)
        .Field("interactiveLayer", &ProximityChecker::interactiveLayer)
        .Field("maxInteractColliders", &ProximityChecker::maxInteractColliders)
        .Field("gizmoColor", &ProximityChecker::gizmoColor)
        .Operation("CheckPresence", &ProximityChecker::CheckPresence);
}

void ProximityChecker::CheckPresence(Vector3 center, float checkRadius) {
    hitObjects.clear();
    for (const Ref<Collider>& hit :
         PhysicsQueries::OverlapSphere(center, checkRadius, hitColliders, {interactiveLayer})) {
        hitObjects.emplace_back(hit->Owner());
    }

    // By index, as the set's listeners may change either list.
    for (int i = nearObjects->ItemCount() - 1; i >= 0; --i) {
        const Ref<SceneObject>* item = ItemAt(nearObjects->Items(), i);
        if (item && std::ranges::count(hitObjects, *item) == 0) nearObjects->Remove(*item);
    }
    for (std::size_t i = 0; i < hitObjects.size(); ++i) {
        // An object with two colliders is in the hits twice; the second time it is already in the
        // set and is skipped.
        if (hitObjects[i] && !nearObjects->Contains(hitObjects[i])) nearObjects->Add(hitObjects[i]);
    }
}

void ProximityChecker::OnCreate() {
    // The buffer's size caps the hits. It is set once, so a later change of the maximum has no
    // effect.
    hitColliders.resize(static_cast<std::size_t>(std::max(0, maxInteractColliders)));
    nearObjects->Clear();
}

void ProximityChecker::OnEnable() {
    nearObjects->Clear();
    _activatorRoutine = StartRoutine(CheckForever());
}

Routine ProximityChecker::CheckForever() {
    while (true) {
        // The wait comes first, so the set stays empty for one interval after enabling.
        co_await RealSeconds(_checkInterval);
        CheckPresence(GetTransform().Position(), radius);
    }
}

} // namespace Zelvo::XRInteractionSystem::Collisions
