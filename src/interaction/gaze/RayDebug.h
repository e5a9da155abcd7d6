#pragma once

// Aids that show the gaze's state in a scene, each beside the component that it shows. Disabling either of the first
// two removes every run-time listener from the events that it forwards, not only its own.

#include "interaction/gaze/RayInteractor.h"

namespace Zelvo::XRInteractionSystem::RaySensorSystem {

/// Shows a target's renderer, and raises the target's events as its own.
class RayInteractableDebug : public Component, public RayInteractableEvents {
public:
    static void Describe(Type<RayInteractableDebug>& type) { DescribeEvents(type); }

private:
    void OnEnable() override;
    void OnDisable() override;

    template <auto Which>
    void Forward() const {
        (this->*Which).Invoke();
    }
    template <auto... Which>
    void ForwardEach() {
        ((*_rayInteractable.*Which).Add(this, &RayInteractableDebug::Forward<Which>), ...);
    }

    Ref<RayInteractable> _rayInteractable;
};

/// Shows a sensor's renderer, and raises the sensor's events as its own.
class RaySensorDebug : public Component {
public:
    static void Describe(Type<RaySensorDebug>& type) { type.Field("sensorEvents", &RaySensorDebug::sensorEvents); }

    RaySensorEvents sensorEvents;

private:
    void OnCreate() override { sensor = GetComponent<RaySensor>(); }
    void OnEnable() override;
    void OnDisable() override;
    void ForwardEnter() const { sensorEvents.OnEnter.Invoke(); }
    void ForwardExit() const { sensorEvents.OnExit.Invoke(); }

    Ref<RaySensor> sensor;
};

/// Draws an active interactor's gaze with the line on its object.
class RayInteractorDebug : public Component {
private:
    void OnFrame() override;
};

} // namespace Zelvo::XRInteractionSystem::RaySensorSystem
