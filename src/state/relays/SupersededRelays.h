#pragma once

// The relays that came before EventExecution, for the scenes that still hold them.

#include "state/variables/IntVariable.h"

namespace Zelvo::Utils::SceneEvents {

/// Fires on request. Obsolete: Use EventExecution instead.
class SceneEventManual : public Component {
public:
    static void Describe(Type<SceneEventManual>& type);

    void RaiseManualEvent() { _manualEvent.Invoke(); }

private:
    SceneEvent<> _manualEvent;
};

/// One entry of an EventDelayer.
struct EventOnDelay {
    static void Describe(Type<EventOnDelay>& type);

    float secondsDelay = 0; ///< Scaled. Even 0 waits for the next frame.
    SceneEvent<> sceneEvent;
};

/// Raises entries after their delays, which no pause holds. Obsolete: Use EventExecution instead.
class EventDelayer : public Component {
public:
    static void Describe(Type<EventDelayer>& type);

    /// Ignores an index outside the list.
    void InvokeEvent(int index);
    /// The delays run side by side.
    void InvokeAllEvents();

    std::vector<EventOnDelay> events;

private:
    Routine RaiseAfterDelay(std::size_t index);
};

/// Raises so many different events of its list, at random. Obsolete: Use EventExecution instead.
class RandomExecution : public Component {
public:
    static void Describe(Type<RandomExecution>& type);

    void ExecuteRandom(int eventQuantity);
    void ExecuteRandom(Ref<IntVariable> eventQuantity) { ExecuteRandom(eventQuantity->Value()); }

private:
    std::vector<SceneEvent<>> _events;
};

/// Raises its events in order, and logs each. Obsolete: Use EventExecution instead.
class SequentialExecution : public Component {
public:
    static void Describe(Type<SequentialExecution>& type);

    void ExecuteInSequence();

private:
    void OnCreate() override;

    bool _executeOnCreate = false;
    std::vector<SceneEvent<>> _events;
    std::string _comments; ///< For authors.
};

} // namespace Zelvo::Utils::SceneEvents
