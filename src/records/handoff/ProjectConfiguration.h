#pragma once

// Small pieces of configuration that the scenes of all simulations share.

#include "state/events/ScriptableEvent.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::ProjectConfiguration {

/// Where a project keeps its own configuration.
namespace ProjectConfigurationConstants {
inline constexpr std::string_view ProjectConfigurationFolderPath = "/ProjectConfiguration";
inline constexpr std::string_view AppDataPath = "/AppData";
inline constexpr std::string_view AppDataDefinitionsPath = "/Definitions";
inline constexpr std::array<std::string_view, 1> AdditionalAppDataFiles{"Project.json"};
} // namespace ProjectConfigurationConstants

/// What Project.json holds.
struct ProjectDTO {
    static void Describe(Type<ProjectDTO>& type) { type.Field("IsProduct", &ProjectDTO::IsProduct); }

    bool IsProduct = false;
};

/// What a simulation reads of LauncherSettings.json.
struct LauncherData {
    static void Describe(Type<LauncherData>& type);

    OptionalText DefaultLanguage, DefaultSystemLanguage;
};

/// At its start, takes the language from the launcher settings beside the persistent data folder.
class ProjectConfigurationScriptableLoader : public Component {
public:
    static void Describe(Type<ProjectConfigurationScriptableLoader>& type);

protected:
    void OnStart() override;

private:
    Ref<StringVariable> currentLanguage;
    Ref<Utils::ScriptableEvents::ScriptableEvent> onProjectConfigurationDataLoaded; ///< Not raised without the file.
    std::string launcherSettingsPath;
};

/// Marks a development build as such on the screen.
class BuildTypeChecker : public Component {
protected:
    void OnGui() override;
};

/// Lets a scene branch on the kind of build.
class BuildTypeFlowChecker : public Component {
public:
    static void Describe(Type<BuildTypeFlowChecker>& type);

    void Check() { (App().GetSettings().isDevelopment ? OnDebugBuild : OnProductionBuild).Invoke(); }

    SceneEvent<> OnDebugBuild, OnProductionBuild;

private:
    // For authoring tools; a built application ignores them.
    SceneEvent<> OnLocalBuild;
    bool forceProductionInEditor = false, forceLocalInEditor = false;
};

/// A data file and the database table that it fills.
struct FileTableName {
    static void Describe(Type<FileTableName>& type);

    std::string file, tableName;
};

/// Which data file fills which table.
class FileTableRelations : public Asset {
public:
    static void Describe(Type<FileTableRelations>& type);

    /// Empty for a file that is not listed.
    std::string GetTableName(std::string_view file) const;

private:
    std::vector<FileTableName> fileTableNames;
};

/// A list of scene objects for other components to read.
class SceneObjectContainer : public Component {
public:
    static void Describe(Type<SceneObjectContainer>& type);

    const std::vector<Ref<SceneObject>>& SceneObjects() const { return sceneObjects; }

private:
    std::vector<Ref<SceneObject>> sceneObjects;
};

} // namespace Zelvo::ProjectConfiguration
