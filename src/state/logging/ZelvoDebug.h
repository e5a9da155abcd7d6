#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Logging {

enum class ZelvoLogType { Generic, Fsm, InteractiveObjs, Database, Networking };

/// A logger that files each message under a category, by the dotted name of the calling type, and shows only the
/// categories that are switched on. It is silent until the first scene is loaded. Main thread only.
class ZelvoDebug {
public:
    /// Takes the mask from the asset "DebugLogType"; without one nothing is shown.
    static void OnLoad();
    /// Bit i of `mask` shows the category whose value is i.
    static void UpdateLogTypes(ZelvoLogType mask);

    /// While any category is shown, the message is also stored, whether or not its own is.
    static void Log(const std::string& message, std::string_view callingType = {});
    static void LogWarning(const std::string& message, std::string_view callingType = {});
    static void LogError(const std::string& message, std::string_view callingType = {});

    /// The stored list itself, which keeps growing; a new one for a category that has none yet.
    static std::shared_ptr<std::vector<std::string>> GetLogs(ZelvoLogType category);
    static ZelvoLogType GetLogType(std::string_view typeName);
};

/// The asset "DebugLogType": the mask of the categories that ZelvoDebug shows.
class LogTypeConfiguration : public Asset {
public:
    static void Describe(Type<LogTypeConfiguration>& type);

    ZelvoLogType logType{};

protected:
    void OnValuesEdited() override { ZelvoDebug::UpdateLogTypes(logType); }
};

} // namespace Zelvo::Utils::Logging

namespace Zelvo {
using Utils::Logging::ZelvoDebug;
}
