/*
 * Passes three kinds of trigger callback through one Report method, which filters by name, applies
 * the limit to one use and raises the scene event. Each kind has its own flag, so using up one
 * leaves the others.
 */
#include "training/sensors/Sensor.h"

namespace Zelvo::Utils {

void Sensor::Describe(Type<Sensor>& type) {
    type.Field("_targetName", &Sensor::_targetName)
        .Field("_onEnterTriggerOnce", &Sensor::_onEnterTriggerOnce)
        .Field("_onExitTriggerOnce", &Sensor::_onExitTriggerOnce)
        .Field("_onStayTriggerOnce", &Sensor::_onStayTriggerOnce)
        .Field("OnZoneEnterEvent", &Sensor::OnZoneEnterEvent)
        .Field("OnZoneExitEvent", &Sensor::OnZoneExitEvent)
        .Field("OnZoneStayEvent", &Sensor::OnZoneStayEvent)
        .Field("debugToConsole", &Sensor::debugToConsole);
}

void Sensor::OnTriggerEnter(Ref<Collider> other) {
    Report(*other, OnZoneEnterEvent, "enter", _onEnterTriggerOnce, _onEnterTriggered);
}

void Sensor::OnTriggerStay(Ref<Collider> other) {
    Report(*other, OnZoneStayEvent, "stay", _onStayTriggerOnce, _onStayTriggered);
}

void Sensor::OnTriggerExit(Ref<Collider> other) {
    Report(*other, OnZoneExitEvent, "exit", _onExitTriggerOnce, _onExitTriggered);
}

void Sensor::Report(const Collider& other, const SceneEvent<>& event, std::string_view kind, bool isOnce,
                    bool& wasRaised) {
    // The name is tested first, so that a different object does not use up the single use.
    if (!_targetName.empty() && other.Name() != _targetName) return;
    // The flag is set before the event is raised, so a handler that sets off the same trigger
    // again cannot raise a one-use event twice. Nothing resets it.
    if (std::exchange(wasRaised, true) && isOnce) return;
    event.Invoke();
    if (debugToConsole) Log::Info(fmt::format("[Sensor] Zone {} event on {}", kind, Name()), Owner());
}

} // namespace Zelvo::Utils
