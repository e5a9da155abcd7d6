#pragma once

#include "state/events/ScriptableEventListener.h"

namespace Zelvo::Utils::ScriptableEvents {

/// Raises its channels in order, in the name of its scene object.
class ScriptableEventTransmitter : public Component {
public:
    static void Describe(Type<ScriptableEventTransmitter>& type);

    void Transmit();

    std::vector<Ref<ScriptableEvent>> scriptableEvents;
};

/// Fires at its creation if all of its channels have been raised by then.
class ScriptableEventChecker : public Component {
public:
    static void Describe(Type<ScriptableEventChecker>& type);

    SceneEvent<> eventsOutcome;
    std::vector<Ref<ScriptableEvent>> scriptableEvents;

protected:
    void OnCreate() override;
};

/// Tells on request whether a listener's outcome has fired. A delayed one counts once its delay is over.
class ScriptableEventListenerChecker : public Component {
public:
    static void Describe(Type<ScriptableEventListenerChecker>& type);

    void CheckListenerStatus() { (_outcomeRaised ? _hasBeenRaised : _hasNotBeenRaised).Invoke(); }

protected:
    void OnCreate() override { _listener->eventsOutcome.Add(this, &ScriptableEventListenerChecker::HandleOutcome); }

private:
    void HandleOutcome() { _outcomeRaised = true; }

    Ref<ScriptableEventListener> _listener;
    SceneEvent<> _hasBeenRaised, _hasNotBeenRaised;
    bool _outcomeRaised = false;
};

/// Tells on request whether a channel has been raised.
class ScriptableEventActions : public Component {
public:
    static void Describe(Type<ScriptableEventActions>& type);

    void ExecuteActions() { (_scriptableEvent->TimesRaised() > 0 ? _raisedActions : _notRaisedActions).Invoke(); }

private:
    Ref<ScriptableEvent> _scriptableEvent;
    SceneEvent<> _raisedActions, _notRaisedActions;
};

} // namespace Zelvo::Utils::ScriptableEvents
