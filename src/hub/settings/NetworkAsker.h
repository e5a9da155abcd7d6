#pragma once

#include "hub/Namespaces.h"
#include "state/events/ScriptableEvent.h"

namespace Zelvo::Hub {

/// Keeps the network checker going: asks for the next check a fixed time after the last one finished.
class NetworkAsker : public Component, public IScriptableEventListener {
public:
    static void Describe(Type<NetworkAsker>& type);

    Ref<SceneObject> MySceneObject() const override { return Owner(); }
    void OnEventRaised(Ref<ScriptableEvent>, Ref<Object>) override { ScheduleRequest(); }
    /// Begins the wait anew.
    void ScheduleRequest();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine RequestAfterDelay();

    float requestDelaySeconds = 10;
    Ref<ScriptableEvent> OnNetworkCheckerFinishCheck, OnRequestCheckNetwork;
    RoutineHandle _scheduledRequest;
};

} // namespace Zelvo::Hub
