#pragma once

#include "state/logging/DebugSettings.h"

namespace Zelvo::Utils {

/// The logging front end. It writes "[File] message", where File is the name of the caller's source file, unless the
/// settings in force drop that file or its folder. Any thread may log.
class DebugManager {
public:
    using Context = Ref<const Object>;

    /// The caller's source file, which the compiler fills in.
    struct Caller {
        Caller(const char* path = __builtin_FILE(), int number = __builtin_LINE()) : filePath(path), line(number) {}

        std::string_view filePath;
        int line;
    };

    static void Log(std::string message, Context context = {}, Caller caller = {});
    static void LogWarning(std::string message, Context context = {}, Caller caller = {});
    static void LogError(std::string message, Context context = {}, Caller caller = {});

    // For a text that the caller is assembling: the prefix is inserted into it.
    static void Log(std::string* builder, Context context = {}, Caller caller = {});
    static void LogWarning(std::string* builder, Context context = {}, Caller caller = {});
    static void LogError(std::string* builder, Context context = {}, Caller caller = {});

    /// None means that every line is written.
    static Ref<DebugSettings> Settings();
    static void SetSettings(Ref<DebugSettings> settings);
    /// Puts the settings of the asset "DebugConfigurator" in force. Runs before the first scene.
    static void SetSettings();

    /// Warns about a line that it drops, unless the settings ask it not to.
    static bool ShouldLog(std::string_view folderPath, std::string_view className);
    static bool ShouldLogFolder(std::string_view folderPath);
    static bool ShouldLogClass(std::string_view className);

    /// The folder from "Assets/" or "Packages/" on; empty for a path that has neither.
    static std::string ExtractFolderPath(std::string_view filePath);
    /// ExtractFolderPath, worked out once for each path.
    static std::string GetFolderPathFromFile(std::string_view filePath);
    static void ClearFolderPathCache();

    static std::string CreateBuilderForMessage(std::string message, std::string_view filePath);
    static void InsertClassNameToBuilder(std::string& builder, std::string_view filePath);

private:
    static void Write(LogLevel level, std::string& builder, Context context, Caller caller);
};

} // namespace Zelvo::Utils

namespace Zelvo {
using Utils::DebugManager;
}
