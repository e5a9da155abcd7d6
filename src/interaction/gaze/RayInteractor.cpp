#include "interaction/gaze/RayInteractor.h"

namespace Zelvo::XRInteractionSystem::RaySensorSystem {

void RayInteractor::Describe(Type<RayInteractor>& type) {
    using Self = RayInteractor;
    type.Field("viewDistance", &Self::viewDistance)
        .Field("sphereCastRadius", &Self::sphereCastRadius)
        .Field("layerName", &Self::layerName)
        .Field("requestAliveSensorsEvent", &Self::requestAliveSensorsEvent)
        .Property("IsRayInteractorActive", &Self::IsRayInteractorActive, &Self::SetIsRayInteractorActive)
        .Property("CurrentHitPoint", &Self::CurrentHitPoint);
}

void RayInteractor::SetIsRayInteractorActive(bool isActive) {
    isRayInteractorActive = isActive;
    if (isActive) return;
    for (const Ref<RayInteractable>& target : std::vector(checkersViewed)) {
        if (target) target->SetIsInteractorLooking(false);
    }
}

void RayInteractor::OnEnable() {
    RaySensor::OnSensorStart().Add(this, &RayInteractor::HandleSensorRunning);
    RaySensor::OnSensorAlive().Add(this, &RayInteractor::HandleSensorRunning);
    RaySensor::OnSensorFinish().Add(this, &RayInteractor::HandleSensorFinish);
    checkersViewed.clear();
    activeSensors.clear();
    if (requestAliveSensorsEvent) requestAliveSensorsEvent->Raise(this);
}

void RayInteractor::OnDisable() {
    RaySensor::OnSensorStart().Remove(this, &RayInteractor::HandleSensorRunning);
    RaySensor::OnSensorAlive().Remove(this, &RayInteractor::HandleSensorRunning);
    RaySensor::OnSensorFinish().Remove(this, &RayInteractor::HandleSensorFinish);
    SetIsRayInteractorActive(false);
}

void RayInteractor::OnFrame() {
    if (!isRayInteractorActive) return;
    const RaySensor::Targets currentCheckers = Sweep();
    const RaySensor::Targets viewed = checkersViewed;
    for (auto target = viewed.rbegin(); target != viewed.rend(); ++target) {
        if (std::ranges::count(currentCheckers, *target) > 0) continue;
        std::erase(checkersViewed, *target);
        if (*target) (*target)->SetIsInteractorLooking(false);
    }
    // A target's listener may have switched this off in mid-sweep, and no later sweep would end these looks.
    if (!isRayInteractorActive) SetIsRayInteractorActive(false);
}

RaySensor::Targets RayInteractor::Sweep() {
    RaySensor::Targets seen;
    const Ray gaze{GetTransform().Position(), GetTransform().Forward()};
    _currentHitPoint = {};
    for (const auto& hit :
         PhysicsQueries::SphereCastAll(gaze, sphereCastRadius, viewDistance, {LayerMask::Named(layerName)})) {
        _currentHitPoint = hit.point;
        const Ref<RayInteractable> target = hit.collider ? hit.collider->GetComponent<RayInteractable>() : nullptr;
        if (!target || !target->TryToLookToInteractable(GetTransform())) continue;
        if (std::ranges::count(checkersViewed, target) == 0) checkersViewed.push_back(target);
        seen.push_back(target);
    }
    return seen;
}

void RayInteractor::HandleSensorRunning(Ref<RaySensor> sensor, const OptionalTags& tags) {
    if (!Gadget::CanInteract(tags, this)) return;
    if (std::ranges::count(activeSensors, sensor) == 0) activeSensors.push_back(sensor);
    SetIsRayInteractorActive(true);
}

void RayInteractor::HandleSensorFinish(Ref<RaySensor> sensor, const OptionalTags& tags) {
    if (!Gadget::CanInteract(tags, this)) return;
    std::erase_if(activeSensors, [&](const Ref<RaySensor>& active) { return !active || active == sensor; });
    SetIsRayInteractorActive(!activeSensors.empty());
}

} // namespace Zelvo::XRInteractionSystem::RaySensorSystem
