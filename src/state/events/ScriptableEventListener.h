#pragma once

#include "state/events/ScriptableEvent.h"
#include "state/logging/ExecutionDebugLog.h"

namespace Zelvo::Utils::ScriptableEvents {

/// Waits for all of its channels, any of them, or all in order, and then fires its outcome.
class ScriptableEventListener : public Component, public IScriptableEventListener {
public:
    enum class CONDITIONS_TYPE { ALL, ANY, ALL_IN_ORDER };

    static void Describe(Type<ScriptableEventListener>& type);

    Ref<SceneObject> MySceneObject() const override { return Owner(); }
    void OnEventRaised(Ref<ScriptableEvent> scriptableEvent, Ref<Object> sender) override;

    std::vector<Ref<ScriptableEvent>> scriptableEvents;
    float outcomeDelay = 0; ///< Scaled seconds.
    CONDITIONS_TYPE conditions_type = CONDITIONS_TYPE::ALL;
    /// Starts over after each outcome, instead of firing once.
    bool unlimitedOutcome = false;
    bool keepListeningIfDisabled = false;
    SceneEvent<> eventsOutcome;

protected:
    void OnCreate() override { Reset(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { StopListening(); }

private:
    void Reset();
    bool IsCompleted() const;
    void FireOutcome() { eventsOutcome.Invoke(); }
    void StopListening();

    std::vector<Ref<ScriptableEvent>> fulfilledConditions; ///< Each raise since the last reset, in order.
    bool outcomeFired = false;
    ExecutionDebugLog _debugLog;
    OrderedMap<Ref<ScriptableEvent>, bool> listenerConditionsState;
};

} // namespace Zelvo::Utils::ScriptableEvents
