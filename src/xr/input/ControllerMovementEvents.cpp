#include "xr/input/ControllerMovementEvents.h"

namespace Zelvo::XRInteractionSystem {

void ControllerMovementEvents::Describe(Type<ControllerMovementEvents>& type) {
    using Self = ControllerMovementEvents;
    type.Field("controller", &Self::controller)
        .Field("distanceThreshold", &Self::distanceThreshold)
        .Field("timeToCheck", &Self::timeToCheck)
        .Field("OnControllerMovingIs", &Self::OnControllerMovingIs)
        .Operation("CheckController", &Self::CheckController);
}

void ControllerMovementEvents::OnEnable() {
    wasControllerMoved = false;
    sqrDistanceThreshold = distanceThreshold * distanceThreshold;
    BeginPeriod();
}

void ControllerMovementEvents::OnFrame() {
    timer += DeltaTime();
    if (timer > timeToCheck) CheckController();
}

void ControllerMovementEvents::CheckController() {
    const bool moved = SquaredLength(controller->GetTransform().Position() - controllerLastPos) > sqrDistanceThreshold;
    if (std::exchange(wasControllerMoved, moved) != moved) OnControllerMovingIs.Invoke(moved);
    BeginPeriod();
}

void ControllerMovementEvents::BeginPeriod() {
    timer = 0;
    controllerLastPos = controller->GetTransform().Position();
}

} // namespace Zelvo::XRInteractionSystem
