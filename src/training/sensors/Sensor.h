#pragma once

#include "engine/physics/Physics.h"

namespace Zelvo::Utils {

/// Turns an object's entering, staying in and leaving a trigger zone into scene events, each of which may be for one
/// use.
class Sensor : public Component, public ITriggerListener {
public:
    static void Describe(Type<Sensor>& type);

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    SceneEvent<> OnZoneEnterEvent, OnZoneExitEvent;
    SceneEvent<> OnZoneStayEvent; ///< In each physics step.

private:
    void Report(const Collider& other, const SceneEvent<>& event, std::string_view kind, bool isOnce, bool& wasRaised);

    std::string _targetName; ///< Empty for any object.
    bool _onEnterTriggerOnce = false, _onExitTriggerOnce = false, _onStayTriggerOnce = false;
    bool debugToConsole = false;
    bool _onEnterTriggered = false, _onExitTriggered = false, _onStayTriggered = false;
};

} // namespace Zelvo::Utils
