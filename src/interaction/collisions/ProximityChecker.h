#pragma once

#include "engine/physics/Physics.h"
#include "state/sets/SceneObjectRuntimeSet.h"

namespace Zelvo::XRInteractionSystem::Collisions {

/// Keeps a set filled with the objects whose colliders are near it, by looking at intervals. Each enabling empties the
/// set without events.
class ProximityChecker : public Component {
public:
    static void Describe(Type<ProximityChecker>& type);

    /// Removes those that have gone, and then adds the new.
    void CheckPresence(Vector3 center, float checkRadius);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _activatorRoutine.Stop(); }
    Routine CheckForever();

    Ref<SceneObjectRuntimeSet> nearObjects;
    float radius = 0;
    float _checkInterval = 0; ///< Real seconds.
    LayerMask interactiveLayer;
    int maxInteractColliders = 10; ///< Of more than this, only the nearest count.
    Color gizmoColor;

    std::vector<Ref<Collider>> hitColliders;
    std::vector<Ref<SceneObject>> hitObjects;
    RoutineHandle _activatorRoutine;
};

} // namespace Zelvo::XRInteractionSystem::Collisions
