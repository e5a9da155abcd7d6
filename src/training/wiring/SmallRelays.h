#pragma once

// Components that raise scene events at a moment of their life, or on request.

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Fires when it is created, and again a while after its start.
class SceneEventOnStart : public Component {
public:
    static void Describe(Type<SceneEventOnStart>& type);

private:
    void OnCreate() override { onCreateEvents.Invoke(); }
    void OnStart() override { StartRoutine(RaiseAfterWait()); }
    Routine RaiseAfterWait();

    float secondsOfWaiting = 1; ///< Scaled. Even 0 waits for the next frame.
    SceneEvent<> sceneEvent, onCreateEvents;
};

/// Fires each time that it is enabled or disabled.
class EventOnEnable : public Component {
public:
    static void Describe(Type<EventOnEnable>& type);

    SceneEvent<> OnEnableEvent, OnDisableEvent;

private:
    void OnEnable() override { OnEnableEvent.Invoke(); }
    void OnDisable() override { OnDisableEvent.Invoke(); }
};

/// Fires on request.
class ExecuteEventButton : public Component {
public:
    static void Describe(Type<ExecuteEventButton>& type);

    void Execute() { _onExecute.Invoke(); }

private:
    SceneEvent<> _onExecute;
};

/// Fires its two events by turns.
class Switch : public Component {
public:
    static void Describe(Type<Switch>& type);

    void SwitchMe();

private:
    SceneEvent<> _onSwitchOn, _onSwitchOff;
    bool _isSwitchOn = false;
};

/// Branches on the platform of the build. On any but these two, nothing fires.
class StandaloneBuildEvents : public Component {
public:
    static void Describe(Type<StandaloneBuildEvents>& type);

    void ExecuteEvent();

    SceneEvent<> OnAndroid, OnWindows;
};

} // namespace Zelvo::Utils
