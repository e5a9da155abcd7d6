#pragma once

#include "engine/physics/Physics.h"
#include "interaction/gadgets/Gadget.h"

namespace Zelvo::XRInteractionSystem::RaySensorSystem {

class RayInteractable;

/// Follow the switching on and off, where a sensor does that by itself.
struct RaySensorEvents {
    static void Describe(Type<RaySensorEvents>& type);

    SceneEvent<> OnEnter, OnExit;
};

/// A group of things to look at, which count only while it is on. Sensors and RayInteractors find each other through
/// the three static events and their tags.
class RaySensor : public Component {
public:
    using SensorState = Event<Ref<RaySensor>, const OptionalTags&>;
    using Targets = std::vector<Ref<RayInteractable>>;

    static void Describe(Type<RaySensor>& type);

    static SensorState& OnSensorStart();
    /// Every second while a sensor is on, for interactors that came later.
    static SensorState& OnSensorAlive();
    static SensorState& OnSensorFinish();

    /// Each switching on collects the targets anew.
    void SetSensorActiveStateTo(bool toState);
    void BroadcastSensorAlive() { OnSensorAlive().Invoke(this, rayInteractorTags); }

    bool IsSensorActive() const { return isSensorActive; }
    bool Accepts(Ref<const Component> interactor) const { return Gadget::CanInteract(rayInteractorTags, interactor); }
    /// Those that were active when it was last switched on, and still exist. A copy, so safe to walk.
    Targets RayInteractables() const;

    RaySensorEvents sensorEvents;

protected:
    void SwitchAndTell(bool toState);

private:
    Ref<Transform> rayInteractablesParent;
    OptionalTags rayInteractorTags;
    Targets _rayInteractables;
    bool isSensorActive = false;
};

/// On from when an accepted collider enters its zone until one leaves.
class LocatedRaySensor : public RaySensor, public ITriggerListener {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};

/// On while it is enabled.
class UbiquitousRaySensor : public RaySensor {
private:
    void OnEnable() override { SwitchAndTell(true); }
    void OnDisable() override { SwitchAndTell(false); }
};

} // namespace Zelvo::XRInteractionSystem::RaySensorSystem
