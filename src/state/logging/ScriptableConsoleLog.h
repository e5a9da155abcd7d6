#pragma once

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {

/// Lets scene events mark a moment in the log.
class ScriptableConsoleLog : public Asset {
public:
    static void Describe(Type<ScriptableConsoleLog>& type) {
        type.Operation("DebugToConsole", &ScriptableConsoleLog::DebugToConsole);
    }

    void DebugToConsole(const std::string& text) const { DebugManager::Log("============ " + text + " ============"); }
};

} // namespace Zelvo::Utils
