#include "interaction/gaze/RaySensor.h"

#include "interaction/gaze/RayInteractable.h"

namespace Zelvo::XRInteractionSystem::RaySensorSystem {
namespace {

struct Broadcasts {
    RaySensor::SensorState start, alive, finish;
};

} // namespace

void RaySensorEvents::Describe(Type<RaySensorEvents>& type) {
    type.Field("OnEnter", &RaySensorEvents::OnEnter).Field("OnExit", &RaySensorEvents::OnExit);
}

void RaySensor::Describe(Type<RaySensor>& type) {
    type.Field("rayInteractablesParent", &RaySensor::rayInteractablesParent)
        .Field("rayInteractorTags", &RaySensor::rayInteractorTags)
        .Field("sensorEvents", &RaySensor::sensorEvents)
        .Operation("SetSensorActiveStateTo", &RaySensor::SetSensorActiveStateTo)
        .Operation("BroadcastSensorAlive", &RaySensor::BroadcastSensorAlive);
}

RaySensor::SensorState& RaySensor::OnSensorStart() { return App().Shared<Broadcasts>().start; }
RaySensor::SensorState& RaySensor::OnSensorAlive() { return App().Shared<Broadcasts>().alive; }
RaySensor::SensorState& RaySensor::OnSensorFinish() { return App().Shared<Broadcasts>().finish; }

void RaySensor::SetSensorActiveStateTo(bool toState) {
    if (toState) {
        _rayInteractables = rayInteractablesParent->GetComponentsInChildren<RayInteractable>();
        std::erase_if(_rayInteractables, [](const auto& target) { return !target->Owner().IsActiveInScene(); });
        OnSensorStart().Invoke(this, rayInteractorTags);
        CallRepeatedly(1, 1, &RaySensor::BroadcastSensorAlive);
    } else {
        OnSensorFinish().Invoke(this, rayInteractorTags);
        CancelCalls(&RaySensor::BroadcastSensorAlive);
    }
    for (const Ref<RayInteractable>& target : RayInteractables()) {
        if (target) target->SetIsRayInteractableActive(toState);
        if (target) target->SetSensor(this);
    }
    isSensorActive = toState;
}

RaySensor::Targets RaySensor::RayInteractables() const {
    Targets targets = _rayInteractables;
    std::erase(targets, Ref<RayInteractable>());
    return targets;
}

void RaySensor::SwitchAndTell(bool toState) {
    SetSensorActiveStateTo(toState);
    (toState ? sensorEvents.OnEnter : sensorEvents.OnExit).Invoke();
}

void LocatedRaySensor::OnTriggerEnter(Ref<Collider> other) {
    if (Accepts(other)) SwitchAndTell(true);
}

void LocatedRaySensor::OnTriggerExit(Ref<Collider> other) {
    if (Accepts(other)) SwitchAndTell(false);
}

} // namespace Zelvo::XRInteractionSystem::RaySensorSystem
