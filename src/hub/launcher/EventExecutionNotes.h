#pragma once

#include "hub/Namespaces.h"
#include "state/relays/EventExecution.h"

namespace Zelvo::Hub {

/// What a scene's author has to say about an EventExecution. It does nothing.
class EventExecutionNotes : public Component {
public:
    static void Describe(Type<EventExecutionNotes>& type) {
        type.Field("eventExecution", &EventExecutionNotes::eventExecution).Field("text", &EventExecutionNotes::text);
    }

private:
    Ref<EventExecution> eventExecution;
    std::string text;
};

} // namespace Zelvo::Hub
