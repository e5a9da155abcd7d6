#pragma once

#include "interaction/gaze/RaySensor.h"

namespace Zelvo::XRInteractionSystem::RaySensorSystem {

/// The six changes of a target, in pairs.
struct RayInteractableEvents {
    template <class T>
    static void DescribeEvents(Type<T>& type) {
        type.Field("OnChecked", &RayInteractableEvents::OnChecked)
            .Field("OnUnchecked", &RayInteractableEvents::OnUnchecked)
            .Field("OnLookStarted", &RayInteractableEvents::OnLookStarted)
            .Field("OnLookStopped", &RayInteractableEvents::OnLookStopped)
            .Field("OnAvailable", &RayInteractableEvents::OnAvailable)
            .Field("OnUnavailable", &RayInteractableEvents::OnUnavailable);
    }

    SceneEvent<> OnChecked, OnUnchecked, OnLookStarted, OnLookStopped, OnAvailable, OnUnavailable;
};

/// Something to look at, found by a collider on its own object. Each setter raises the event for a change.
class RayInteractable : public Component, public RayInteractableEvents {
public:
    static void Describe(Type<RayInteractable>& type);

    /// Whether it can be looked at. Switching it off first ends any look.
    bool IsRayInteractableActive() const { return isRayInteractableActive; }
    void SetIsRayInteractableActive(bool isActive);
    /// Whether it has been looked at since this was last cleared.
    bool CheckedState() const { return checkedState; }
    void SetCheckedState(bool isChecked);
    bool IsInteractorLooking() const { return _isInteractorLooking; }
    void SetIsInteractorLooking(bool isLooking);

    /// Scaled seconds for which it has been looked at, in all.
    float Timer() const { return _timer; }
    void ResetTimer() { _timer = 0; }
    /// The last that switched it.
    Ref<RaySensor> Sensor() const { return _sensor; }
    void SetSensor(Ref<RaySensor> sensor) { _sensor = sensor; }

    /// False unless it is active and its sensor accepts the interactor.
    bool TryToLookToInteractable(Ref<Transform> interactorTransform);

private:
    void OnFrame() override;

    bool isRayInteractableActive = false, checkedState = false, _isInteractorLooking = false;
    float _timer = 0;
    Ref<RaySensor> _sensor;
};

} // namespace Zelvo::XRInteractionSystem::RaySensorSystem
