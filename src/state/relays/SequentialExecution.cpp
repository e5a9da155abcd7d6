/*
 * Invokes its events one after another within a single call, in list order.
 */
#include "state/relays/SupersededRelays.h"

namespace Zelvo::Utils::SceneEvents {

void SequentialExecution::Describe(Type<SequentialExecution>& type) {
    type.Field("_executeOnCreate", &SequentialExecution::_executeOnCreate)
        .Field("_events", &SequentialExecution::_events)
        .Field("_comments", &SequentialExecution::_comments)
        .Operation("ExecuteInSequence", &SequentialExecution::ExecuteInSequence);
}

void SequentialExecution::ExecuteInSequence() {
    for (std::size_t index = 0; index < _events.size(); ++index) {
        // Logged before the event is invoked, so if one throws, the last index in the log is the
        // one that failed. Indices count from 0.
        DebugManager::Log(fmt::format("Executing event {}", index), Owner());
        _events[index].Invoke();
    }
}

void SequentialExecution::OnCreate() {
    if (_executeOnCreate) ExecuteInSequence();
}

} // namespace Zelvo::Utils::SceneEvents
