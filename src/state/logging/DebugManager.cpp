/*
 * Filters messages by the folder and class name of the source file that logs them, and hands those
 * that pass to the application's log. The Log, LogWarning and LogError overloads all lead to
 * Write, which adds the class name, looks up the folder and asks ShouldLog. The settings and the
 * folder cache are shared state behind one mutex. Until settings have been set, every message
 * passes.
 */
#include "state/logging/DebugManager.h"

#include "base/files/Path.h"

namespace Zelvo::Utils {
namespace {

struct Statics {
    static Statics& Get() { return App().Shared<Statics>(); }

    std::mutex mutex;
    Ref<DebugSettings> settings;
    // Keyed by the file path just as the caller gave it. The transparent comparison lets a
    // string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> folderPathCache;
};

std::size_t FindIgnoringCase(std::string_view text, std::string_view part) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (StartsWithIgnoreCase(text.substr(at), part)) return at;
    }
    return std::string_view::npos;
}

// Names only the lists that are in use. ShouldLog has already let the message through if both are
// empty.
std::string SkipWarning(const DebugSettings& settings, std::string_view folder, std::string_view className) {
    if (settings.IsClassListEmpty())
        return fmt::format("Folder \"{}\" is not in debug settings. Skipping log.", folder);
    if (settings.IsFolderListEmpty())
        return fmt::format("Class \"{}\" is not in debug settings. Skipping log.", className);
    return fmt::format("Folder \"{}\" and class \"{}\" are not in debug settings. Skipping log.", folder, className);
}

} // namespace

// The address selects the overload that edits a string in place; here that is the local copy, so
// the caller's text stays as it was.
void DebugManager::Log(std::string message, Context context, Caller caller) { Log(&message, context, caller); }
void DebugManager::LogWarning(std::string message, Context context, Caller caller) {
    LogWarning(&message, context, caller);
}
void DebugManager::LogError(std::string message, Context context, Caller caller) {
    LogError(&message, context, caller);
}
void DebugManager::Log(std::string* builder, Context context, Caller caller) {
    Write(LogLevel::Log, *builder, context, caller);
}
void DebugManager::LogWarning(std::string* builder, Context context, Caller caller) {
    Write(LogLevel::Warning, *builder, context, caller);
}
void DebugManager::LogError(std::string* builder, Context context, Caller caller) {
    Write(LogLevel::Error, *builder, context, caller);
}

void DebugManager::Write(LogLevel level, std::string& builder, Context context, Caller caller) {
    // Edits the string behind the caller's pointer, even if the message is then filtered out.
    // Logging the same builder twice therefore prefixes it twice.
    InsertClassNameToBuilder(builder, caller.filePath);
    if (!ShouldLog(GetFolderPathFromFile(caller.filePath), Path::Stem(caller.filePath))) return;
    App().GetLog().Write(
        {level, builder, fmt::format("at {}:{}", Path::FileName(caller.filePath), caller.line), context});
}

Ref<DebugSettings> DebugManager::Settings() {
    Statics& statics = Statics::Get();
    const std::scoped_lock lock(statics.mutex);
    return statics.settings;
}

void DebugManager::SetSettings(Ref<DebugSettings> settings) {
    Statics& statics = Statics::Get();
    const std::scoped_lock lock(statics.mutex);
    statics.settings = settings;
}

void DebugManager::SetSettings() {
    try {
        // A missing asset and an exception both fall through to the end, where newly created
        // settings take the place of the configured ones.
        if (const auto configurator = LoadAsset<DebugConfigurator>("DebugConfigurator")) {
            SetSettings(configurator->GetCurrentSettings());
            return;
        }
        Log::Warning("DebugConfigurator not found in Resources. Using default settings.");
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Failed to load DebugConfigurator: {}", error.what()));
    }
    SetSettings(CreateAsset<DebugSettings>());
}

bool DebugManager::ShouldLog(std::string_view folderPath, std::string_view className) {
    const DebugSettings* settings = Settings().Get();
    if (!settings || (settings->IsClassListEmpty() && settings->IsFolderListEmpty())) return true;
    // A match in either list is enough. The class list needs no check for emptiness, because
    // any_of over no entries is false.
    if ((!settings->IsFolderListEmpty() && ShouldLogFolder(folderPath)) || ShouldLogClass(className)) return true;
    // Goes to Log directly, as LogWarning would lead back into this filter.
    if (!settings->avoidPrintNotActiveOrNotExistingLogs) Log::Warning(SkipWarning(*settings, folderPath, className));
    return false;
}

bool DebugManager::ShouldLogFolder(std::string_view folderPath) {
    const DebugSettings* settings = Settings().Get();
    return !settings || settings->IsFolderDebugActive(folderPath);
}

bool DebugManager::ShouldLogClass(std::string_view className) {
    const DebugSettings* settings = Settings().Get();
    return !settings || std::ranges::any_of(settings->debugClasses, [&](const DebugFilter& entry) {
        // The case must match exactly, and an entry that is listed but not enabled counts as no
        // match.
        return entry.enabled && entry.name == className;
    });
}

std::string DebugManager::ExtractFolderPath(std::string_view filePath) {
    const std::string path = ReplaceAll(filePath, "\\", "/");
    std::size_t root = FindIgnoringCase(path, "/Assets/");
    // Tried only when there is no "/Assets/" anywhere, so that one wins even if "/Packages/" comes
    // earlier in the path.
    if (root == std::string::npos) root = FindIgnoringCase(path, "/Packages/");
    // The + 1 drops the leading slash: "/work/Assets/Game/Door.cpp" gives "Assets/Game". A path
    // with neither root gives an empty folder.
    return root == std::string::npos ? "" : Path::Parent(path.substr(root + 1));
}

std::string DebugManager::GetFolderPathFromFile(std::string_view filePath) {
    if (filePath.empty()) return "";
    Statics& statics = Statics::Get();
    const std::scoped_lock lock(statics.mutex);
    auto& cache = statics.folderPathCache;
    if (const auto cached = cache.find(filePath); cached != cache.end()) return cached->second;
    // Runs with the mutex held, and std::mutex is not recursive: ExtractFolderPath must not log
    // through this class or ask for its settings.
    return cache[std::string(filePath)] = ExtractFolderPath(filePath);
}

void DebugManager::ClearFolderPathCache() {
    Statics& statics = Statics::Get();
    const std::scoped_lock lock(statics.mutex);
    statics.folderPathCache.clear();
}

std::string DebugManager::CreateBuilderForMessage(std::string message, std::string_view filePath) {
    InsertClassNameToBuilder(message, filePath);
    return message;
}

void DebugManager::InsertClassNameToBuilder(std::string& builder, std::string_view filePath) {
    // The class name is simply the file name without its extension, so "Door.cpp" puts "[Door] "
    // in front. ShouldLogClass is given the same stem.
    builder.insert(0, "[" + Path::Stem(filePath) + "] ");
}

} // namespace Zelvo::Utils
