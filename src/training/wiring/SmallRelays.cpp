#include "training/wiring/SmallRelays.h"

namespace Zelvo::Utils {

void SceneEventOnStart::Describe(Type<SceneEventOnStart>& type) {
    type.Field("secondsOfWaiting", &SceneEventOnStart::secondsOfWaiting)
        .Field("sceneEvent", &SceneEventOnStart::sceneEvent)
        .Field("onCreateEvents", &SceneEventOnStart::onCreateEvents);
}

Routine SceneEventOnStart::RaiseAfterWait() {
    co_await Seconds(secondsOfWaiting);
    sceneEvent.Invoke();
}

void EventOnEnable::Describe(Type<EventOnEnable>& type) {
    type.Field("OnEnableEvent", &EventOnEnable::OnEnableEvent).Field("OnDisableEvent", &EventOnEnable::OnDisableEvent);
}

void ExecuteEventButton::Describe(Type<ExecuteEventButton>& type) {
    type.Field("_onExecute", &ExecuteEventButton::_onExecute).Operation("Execute", &ExecuteEventButton::Execute);
}

void Switch::Describe(Type<Switch>& type) {
    type.Field("_onSwitchOn", &Switch::_onSwitchOn)
        .Field("_onSwitchOff", &Switch::_onSwitchOff)
        .Field("_isSwitchOn", &Switch::_isSwitchOn)
        .Operation("SwitchMe", &Switch::SwitchMe);
}

void Switch::SwitchMe() {
    _isSwitchOn = !_isSwitchOn;
    (_isSwitchOn ? _onSwitchOn : _onSwitchOff).Invoke();
}

void StandaloneBuildEvents::Describe(Type<StandaloneBuildEvents>& type) {
    type.Field("OnAndroid", &StandaloneBuildEvents::OnAndroid)
        .Field("OnWindows", &StandaloneBuildEvents::OnWindows)
        .Operation("ExecuteEvent", &StandaloneBuildEvents::ExecuteEvent);
}

void StandaloneBuildEvents::ExecuteEvent() {
    const Platform platform = App().GetSettings().platform;
    if (platform == Platform::Android) OnAndroid.Invoke();
    if (platform == Platform::Windows) OnWindows.Invoke();
}

} // namespace Zelvo::Utils
