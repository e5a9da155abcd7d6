/*
 * Gives scene events one entry point that takes a level and three that fix it, with all of them
 * ending in the same Log.
 */
#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Logging {

// The three shorthand methods exist for callers that can supply only a text.
enum class LogRype { INFO, WARNING, ERROR };

/// Lets scene events write log lines.
class ZelvoComponentLogger : public Component {
public:
    static void Describe(Type<ZelvoComponentLogger>& type);

    void Log(LogRype level, const std::string& message) const;
    void LogInfo(const std::string& message) const { Log(LogRype::INFO, message); }
    void LogWarning(const std::string& message) const { Log(LogRype::WARNING, message); }
    void LogError(const std::string& message) const { Log(LogRype::ERROR, message); }
};

} // namespace Zelvo::Utils::Logging
