/*
 * Keeps a gaze target's state: available or not, looked at or not, checked or not, and for how
 * long it was looked at. TryToLookToInteractable starts a look and checks the target, and OnFrame
 * adds up the time. The setters raise an event only on a real change, so a look repeated in every
 * frame is announced once.
 */
#include "interaction/gaze/RayInteractable.h"

namespace Zelvo::XRInteractionSystem::RaySensorSystem {

void RayInteractable::Describe(Type<RayInteractable>& type) {
    using Self = RayInteractable;
    DescribeEvents(type);
    type.Property("IsRayInteractableActive", &Self::IsRayInteractableActive, &Self::SetIsRayInteractableActive)
        .Property("CheckedState", &Self::CheckedState, &Self::SetCheckedState)
        .Property("IsInteractorLooking", &Self::IsInteractorLooking, &Self::SetIsInteractorLooking)
        .Property("Timer", &Self::Timer)
        .Property("Sensor", &Self::Sensor, &Self::SetSensor)
        .Operation("ResetTimer", &Self::ResetTimer)
        .Operation("TryToLookToInteractable", &Self::TryToLookToInteractable);
}

void RayInteractable::SetIsRayInteractableActive(bool isActive) {
    // Stores the new value before any event, so listeners read the current state.
    if (std::exchange(isRayInteractableActive, isActive) == isActive) return;
    // Ends a running look first, so OnLookStopped precedes OnUnavailable.
    if (!isActive) SetIsInteractorLooking(false);
    (isActive ? OnAvailable : OnUnavailable).Invoke();
}

void RayInteractable::SetCheckedState(bool isChecked) {
    if (std::exchange(checkedState, isChecked) != isChecked) (isChecked ? OnChecked : OnUnchecked).Invoke();
}

void RayInteractable::SetIsInteractorLooking(bool isLooking) {
    if (std::exchange(_isInteractorLooking, isLooking) != isLooking)
        (isLooking ? OnLookStarted : OnLookStopped).Invoke();
}

bool RayInteractable::TryToLookToInteractable(Ref<Transform> interactorTransform) {
    if (!isRayInteractableActive || !_sensor || !_sensor->Accepts(interactorTransform)) return false;
    SetIsInteractorLooking(true);
    // The check outlasts the look: ending the look does not clear it.
    SetCheckedState(true);
    return true;
}

void RayInteractable::OnFrame() {
    // Time from separate looks adds up until ResetTimer.
    if (isRayInteractableActive && _isInteractorLooking) _timer += DeltaTime();
}

} // namespace Zelvo::XRInteractionSystem::RaySensorSystem
