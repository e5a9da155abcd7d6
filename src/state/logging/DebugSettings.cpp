/*
 * Answers whether a log line may pass, by the caller's folder or by its class name, from two lists
 * of filters. The two lists follow different rules: a folder passes if any enabled entry covers
 * it, while a class is settled by the first entry with its name. An empty list places no
 * restriction on its kind. The change handlers first point the entries back at their owner and
 * then call the sort step, which here only writes a log line.
 */
#include "state/logging/DebugSettings.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {

void DebugFilter::Describe(Type<DebugFilter>& type) {
    type.Field("name", &DebugFilter::name)
        .Field("enabled", &DebugFilter::enabled)
        .Field("parent", &DebugFilter::parent);
}

void DebugSettings::Describe(Type<DebugSettings>& type) {
    type.Field("avoidPrintNotActiveOrNotExistingLogs", &DebugSettings::avoidPrintNotActiveOrNotExistingLogs)
        .Field("debugClasses", &DebugSettings::debugClasses)
        .Field("debugFolders", &DebugSettings::debugFolders)
        .Operation("ClearFolderDebugs", &DebugSettings::ClearFolderDebugs)
        .Operation("UpdateParentReferences", &DebugSettings::UpdateParentReferences)
        .Operation("OnClassesChanged", &DebugSettings::OnClassesChanged)
        .Operation("OnFoldersChanged", &DebugSettings::OnFoldersChanged)
        .Operation("SortClassesActiveFirst", &DebugSettings::SortClassesActiveFirst)
        .Operation("SortFoldersActiveFirst", &DebugSettings::SortFoldersActiveFirst)
        .Operation("RequestSort", &DebugSettings::RequestSort)
        .Operation("ScanAndAddProjectFolders", &DebugSettings::ScanAndAddProjectFolders);
}

bool DebugSettings::IsFolderDebugActive(std::string_view folderPath) const {
    // This comes before the look at the list, so a path without a folder is refused even when
    // there are no entries.
    if (folderPath.empty()) return false;
    // The closing slash makes whole folder names match. An entry "Assets/hub" becomes
    // "Assets/hub/", which covers "Assets/hub/login/" but not "Assets/hubs/". Backslashes are
    // turned on both sides, so either style may be used.
    const std::string folder = ReplaceAll(folderPath, "\\", "/") + "/";
    return IsFolderListEmpty() || std::ranges::any_of(debugFolders, [&](const DebugFilter& entry) {
               return entry.enabled && folder.starts_with(ReplaceAll(entry.name, "\\", "/") + "/");
           });
}

bool DebugSettings::IsClassActive(std::string_view className) const {
    // A second entry of the same name has no effect. Once the list has an entry, a class that is
    // not listed is refused.
    const auto entry = std::ranges::find(debugClasses, className, &DebugFilter::name);
    return entry == debugClasses.end() ? IsClassListEmpty() : entry->enabled;
}

void DebugSettings::ClearFolderDebugs() {
    // The list is emptied before the message is logged, so if these settings are in force the
    // message meets no folder entries.
    debugFolders.clear();
    DebugManager::Log("Cleared all folder debug settings");
}

void DebugSettings::UpdateParentReferences() {
    // A new entry has no parent until this has run, hence the calls from OnEnable and from both
    // change handlers.
    for (DebugFilter& entry : debugFolders) entry.parent = this;
    for (DebugFilter& entry : debugClasses) entry.parent = this;
}

void DebugSettings::OnClassesChanged() {
    UpdateParentReferences();
    SortClassesActiveFirst();
}

void DebugSettings::OnFoldersChanged() {
    UpdateParentReferences();
    SortFoldersActiveFirst();
}

void DebugSettings::SortClassesActiveFirst() { DebugManager::Log("Classes sorted: active filters first"); }
void DebugSettings::SortFoldersActiveFirst() { DebugManager::Log("Folders sorted: active filters first"); }

void DebugSettings::ScanAndAddProjectFolders() {
    DebugManager::LogWarning("Folder scanning is only available in the editor.");
}

void DebugConfigurator::Describe(Type<DebugConfigurator>& type) {
    type.Field("editorSettings", &DebugConfigurator::editorSettings)
        .Field("developmentSettings", &DebugConfigurator::developmentSettings)
        .Field("releaseSettings", &DebugConfigurator::releaseSettings);
}

} // namespace Zelvo::Utils
