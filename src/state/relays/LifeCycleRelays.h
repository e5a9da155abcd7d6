#pragma once

// Components that turn a moment in the life of a component, or of the application, into a scene event.

#include "state/logging/ExecutionDebugLog.h"

namespace Zelvo::Utils::SceneEvents {

/// A relay with a place for an authoring tool's trace.
class TracedRelay : public Component {
public:
    static void Describe(Type<TracedRelay>& type);

private:
    ExecutionDebugLog _debugLog;
};

/// Fires once, even if the component is disabled.
class SceneEventOnCreate : public TracedRelay {
public:
    static void Describe(Type<SceneEventOnCreate>& type);

private:
    void OnCreate() override { _onCreate.Invoke(); }

    SceneEvent<> _onCreate;
};

/// Fires each time the component is enabled.
class SceneEventOnEnable : public TracedRelay {
public:
    static void Describe(Type<SceneEventOnEnable>& type);

private:
    void OnEnable() override { _onEnable.Invoke(); }

    SceneEvent<> _onEnable;
};

/// Fires each time the component is disabled, which includes its end.
class SceneEventOnDisable : public TracedRelay {
public:
    static void Describe(Type<SceneEventOnDisable>& type);

private:
    void OnDisable() override { _onDisable.Invoke(); }

    SceneEvent<> _onDisable;
};

/// Fires at the component's end, if its object has ever been active.
class SceneEventOnDestroy : public TracedRelay {
public:
    static void Describe(Type<SceneEventOnDestroy>& type);

private:
    void OnDestroy() override { _onDestroy.Invoke(); }

    SceneEvent<> _onDestroy;
};

/// Fires once, before the component's first frame.
class SceneEventStart : public TracedRelay {
public:
    static void Describe(Type<SceneEventStart>& type);

private:
    void OnStart() override { _start.Invoke(); }

    SceneEvent<> _start;
};

/// Fires every frame.
class SceneEventOnUpdate : public Component {
public:
    static void Describe(Type<SceneEventOnUpdate>& type);

private:
    void OnFrame() override { _onUpdate.Invoke(); }

    SceneEvent<> _onUpdate;
};

/// Fires every frame, when all components have had their turn.
class SceneEventAfterUpdate : public Component {
public:
    static void Describe(Type<SceneEventAfterUpdate>& type);

private:
    void OnAfterFrame() override { _afterUpdate.Invoke(); }

    SceneEvent<> _afterUpdate;
};

/// Fires when the application gains or loses the focus, and when it is paused or resumed.
class AppStateEvents : public TracedRelay {
public:
    static void Describe(Type<AppStateEvents>& type);

    SceneEvent<> OnAppFocusEvent, OnAppUnfocusEvent, OnAppPausedEvent, OnAppUnpausedEvent;

private:
    void OnApplicationFocus(bool hasFocus) override { (hasFocus ? OnAppFocusEvent : OnAppUnfocusEvent).Invoke(); }
    void OnApplicationPause(bool isPaused) override { (isPaused ? OnAppPausedEvent : OnAppUnpausedEvent).Invoke(); }
};

} // namespace Zelvo::Utils::SceneEvents
