#pragma once

#include "interaction/gaze/RayInteractable.h"
#include "state/events/ScriptableEvent.h"

namespace Zelvo::XRInteractionSystem::RaySensorSystem {

/// The player's gaze: it sweeps a sphere forwards and looks at every target on the way, however many stand in a row.
/// It does so only while a running sensor accepts it. It has nothing to do with the interaction manager's rays.
class RayInteractor : public Component {
public:
    static void Describe(Type<RayInteractor>& type);

    bool IsRayInteractorActive() const { return isRayInteractorActive; }
    /// Switching it off ends its looks.
    void SetIsRayInteractorActive(bool isActive);
    /// Of the farthest hit of the last sweep; zero when that hit nothing.
    Vector3 CurrentHitPoint() const { return _currentHitPoint; }
    float ViewDistance() const { return viewDistance; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void HandleSensorRunning(Ref<RaySensor> sensor, const OptionalTags& tags);
    void HandleSensorFinish(Ref<RaySensor> sensor, const OptionalTags& tags);
    RaySensor::Targets Sweep();

    float viewDistance = 0, sphereCastRadius = 0;
    std::string layerName;
    /// Raised at each enabling, if set. A scene can answer it with RaySensor::BroadcastSensorAlive.
    Ref<ScriptableEvent> requestAliveSensorsEvent;

    RaySensor::Targets checkersViewed;
    std::vector<Ref<RaySensor>> activeSensors;
    bool isRayInteractorActive = false;
    Vector3 _currentHitPoint;
};

} // namespace Zelvo::XRInteractionSystem::RaySensorSystem
