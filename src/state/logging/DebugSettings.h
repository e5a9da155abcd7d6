#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

class DebugSettings;

/// Lets the log lines of one class (a source file's name) or one folder ("Assets/hub/login") through, or not.
struct DebugFilter {
    static void Describe(Type<DebugFilter>& type);
    void OnEnabledChanged() {}

    std::string name;
    bool enabled = false;
    Ref<DebugSettings> parent;
};

/// The filter that DebugManager asks. With both lists empty every line is written.
class DebugSettings : public Asset {
public:
    static void Describe(Type<DebugSettings>& type);

    /// Whether an enabled entry names this folder or one above it. True for any folder while there are no entries.
    bool IsFolderDebugActive(std::string_view folderPath) const;
    /// The first entry of that name decides. True for any class while there are no entries.
    bool IsClassActive(std::string_view className) const;
    bool IsClassListEmpty() const { return debugClasses.empty(); }
    bool IsFolderListEmpty() const { return debugFolders.empty(); }

    void ClearFolderDebugs();
    void UpdateParentReferences();
    void OnClassesChanged();
    void OnFoldersChanged();

    // Only an authoring tool sorts and scans; at run time these at most log.
    void SortClassesActiveFirst();
    void SortFoldersActiveFirst();
    void RequestSort() {}
    void ScanAndAddProjectFolders();

    /// While false, each dropped line leaves a warning that says so.
    bool avoidPrintNotActiveOrNotExistingLogs = false;
    std::vector<DebugFilter> debugClasses;
    std::vector<DebugFilter> debugFolders;

protected:
    void OnEnable() override { UpdateParentReferences(); }
};

/// The asset "DebugConfigurator", which names the settings that are put in force at start-up.
class DebugConfigurator : public Asset {
public:
    static void Describe(Type<DebugConfigurator>& type);

    Ref<DebugSettings> GetCurrentSettings() const { return releaseSettings; }

    Ref<DebugSettings> editorSettings, developmentSettings, releaseSettings;
};

} // namespace Zelvo::Utils
