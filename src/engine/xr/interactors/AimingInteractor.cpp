/*
 * Casts a ray from the interactor to find either a piece of UI or an interactable, and works the
 * UI with it as a pointer. Cast runs while targets are sought and leaves its result in _end, _hit
 * and _uiHit; WorkUi reads _uiHit later in the same frame, when the manager calls Act. The near
 * and far variant casts only if nothing is within reach.
 */
#include "engine/xr/interactors/AimingInteractor.h"

#include "engine/ui/events/EventSystem.h"
#include "engine/xr/interactables/GrabInteractable.h"
#include "engine/xr/interaction/InteractionManager.h"

namespace Zelvo::Engine {

void AimingInteractor::Describe(Type<AimingInteractor>& type) {
    type.Base<InputInteractor>()
        .Field("maxDistance", &AimingInteractor::maxDistance)
        .Field("raycastLayers", &AimingInteractor::raycastLayers)
        .Field("interactsWithUi", &AimingInteractor::interactsWithUi)
        .Field("UiHoverEntered", &AimingInteractor::UiHoverEntered)
        .Field("UiHoverExited", &AimingInteractor::UiHoverExited);
}

void AimingInteractor::Cast(Interactables& targets) {
    StopCasting();
    const Ray ray{GetTransform().Position(), GetTransform().Forward()};
    const std::optional<RaycastHit> surface = FirstSurface(ray);
    if (interactsWithUi && !HasSelection()) {
        // The nearest surface limits the search: with a wall at 2 and a maxDistance of 10, only UI
        // up to 2 can be hit. UI that is hit wins over the surface behind it.
        _uiHit = Compositor::Current().Raycast(ray, surface ? surface->distance : maxDistance);
    }

    if (_uiHit) {
        EndOn(RayEndKind::Ui, _uiHit->point, _uiHit->normal);
    } else if (surface) {
        const Ref<BaseInteractable> target = TargetOf(*surface->collider);
        // Offered even if it may not be hovered, as the manager tests that itself; the test below
        // only chooses the kind of ray end.
        if (target) targets.push_back(target);
        const bool isValid = target && InteractionManager::CanHover(*this, *target);
        EndOn(isValid ? RayEndKind::Interactable : RayEndKind::Obstacle, surface->point, surface->normal);
    } else {
        _end = {ray.PointAt(maxDistance), RayEndKind::Empty};
    }
}

void AimingInteractor::StopCasting() {
    _end = {};
    _hit = {};
    _uiHit.reset();
}

std::optional<RaycastHit> AimingInteractor::FirstSurface(const Ray& ray) {
    const Ref<ActionBasedController> controller = Controller();
    const Transform& hand = controller ? controller->GetTransform() : GetTransform();
    for (const RaycastHit& hit : PhysicsQueries::RaycastAll(ray, maxDistance, {raycastLayers})) {
        // The ray passes through the hand's own colliders, through a held GrabInteractable and
        // through triggers that belong to no interactable. Anything else stops it, including a
        // selected interactable of another kind.
        if (hit.collider->GetTransform().IsWithin(hand)) continue;
        const Ref<BaseInteractable> target = TargetOf(*hit.collider);
        const bool isCarried = IsSelecting(target) && target.As<GrabInteractable>();
        if (!isCarried && (target || !hit.collider->IsTrigger())) return hit;
    }
    return std::nullopt;
}

void AimingInteractor::EndOn(RayEndKind kind, Vector3 point, Vector3 normal) {
    _end = {point, kind};
    _hit = {point, normal, kind != RayEndKind::Obstacle};
}

void AimingInteractor::Act() {
    InputInteractor::Act();
    // The base may have switched this off, and the pointer must not be aimed again after that.
    if (IsActiveAndEnabled()) WorkUi();
}

void AimingInteractor::WorkUi() {
    constexpr float NotchesPerSecond = 10;
    EventSystem& ui = EventSystem::Current();
    // Off the UI the pointer keeps its last position.
    if (_uiHit) _uiPosition = _uiHit->screenPosition;
    const Ref<SceneObject> target = _uiHit ? _uiHit->object : nullptr;
    ui.AimPointer(InstanceId(), target, _uiPosition, this);
    // Aiming may run handlers that switch this off; the hover must not be set again then.
    if (IsActiveAndEnabled()) HoverUi(target);

    // A press that is meant for an object must not clear the UI's selection.
    const Edge press = _uiPress.Sample(Read(ControllerButton::UiPress));
    if (press == Edge::Down && target) ui.PressPointer(InstanceId());
    if (press == Edge::Up) ui.ReleasePointer(InstanceId());

    const Vector2 scroll = target && Controller() ? Controller()->UiScroll() : Vector2();
    // Scaled by time, so the speed does not depend on the frame rate: a scroll of 1 over 0.02
    // seconds turns the wheel by 0.2.
    if (scroll != Vector2()) ui.TurnWheel(scroll * NotchesPerSecond * App().GetClock().RealDeltaTime(), InstanceId());
}

void AimingInteractor::HoverUi(Ref<SceneObject> object) {
    // The field changes before the events, so handlers already see the new state. It is read again
    // for the enter, because a handler of the exit may have changed it. An object destroyed while
    // hovered gets no exit.
    const Ref<SceneObject> before = std::exchange(_hoveredUi, object);
    if (before == object) return;
    if (before) UiHoverExited.Invoke({this, before});
    if (_hoveredUi) UiHoverEntered.Invoke({this, _hoveredUi});
}

void AimingInteractor::OnDisable() {
    StopCasting();
    EventSystem::Current().RemovePointer(InstanceId());
    HoverUi(nullptr);
}

void NearFarInteractor::Describe(Type<NearFarInteractor>& type) {
    type.Base<AimingInteractor>().Field("castsFar", &NearFarInteractor::castsFar);
}

void NearFarInteractor::FindTargets(const OverlapSurvey& survey, Interactables& targets) {
    BaseInteractor::FindTargets(survey, targets);
    // Whatever is near comes first. Without a cast the last result has to be cleared, or WorkUi
    // would go on pointing at UI that was hit earlier.
    if (targets.empty() && castsFar) return Cast(targets);
    StopCasting();
}

} // namespace Zelvo::Engine
