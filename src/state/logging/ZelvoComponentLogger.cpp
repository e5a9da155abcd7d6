/*
 * Passes a component's messages to the DebugManager call for their level; since those calls are
 * made here, the lines carry this file's name and one class filter governs them all.
 */
#include "state/logging/ZelvoComponentLogger.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Logging {

void ZelvoComponentLogger::Describe(Type<ZelvoComponentLogger>& type) {
    type.Operation("Log", &ZelvoComponentLogger::Log)
        .Operation("LogInfo", &ZelvoComponentLogger::LogInfo)
        .Operation("LogWarning", &ZelvoComponentLogger::LogWarning)
        .Operation("LogError", &ZelvoComponentLogger::LogError);
}

void ZelvoComponentLogger::Log(LogRype level, const std::string& message) const {
    // There is no default case, so a number outside the three levels logs nothing.
    switch (level) {
    case LogRype::INFO: return DebugManager::Log(message);
    case LogRype::WARNING: return DebugManager::LogWarning(message);
    case LogRype::ERROR: return DebugManager::LogError(message);
    }
}

} // namespace Zelvo::Utils::Logging
