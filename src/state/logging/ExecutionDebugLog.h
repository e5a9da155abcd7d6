#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// The place where an authoring tool traces a component's runs. In a running application it records nothing.
struct ExecutionDebugLog {
    static void Describe(Type<ExecutionDebugLog>&) {}
    void LogExecution(std::string_view /*label*/, Ref<Component> /*owner*/) {}
};

} // namespace Zelvo::Utils
