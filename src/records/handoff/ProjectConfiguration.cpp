/*
 * Implements small scene components and assets for configuration shared by the simulations. The
 * loader copies the launcher's language into a shared variable and then raises an event, while the
 * others show a development label, describe the build events, or hold lists that other code reads.
 */
#include "records/handoff/ProjectConfiguration.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "engine/ui/Gui.h"

namespace Zelvo::ProjectConfiguration {

void LauncherData::Describe(Type<LauncherData>& type) {
    type.Field("DefaultLanguage", &LauncherData::DefaultLanguage)
        .Field("DefaultSystemLanguage", &LauncherData::DefaultSystemLanguage);
}

void ProjectConfigurationScriptableLoader::Describe(Type<ProjectConfigurationScriptableLoader>& type) {
    using Self = ProjectConfigurationScriptableLoader;
    type.Field("currentLanguage", &Self::currentLanguage)
        .Field("onProjectConfigurationDataLoaded", &Self::onProjectConfigurationDataLoaded)
        .Field("launcherSettingsPath", &Self::launcherSettingsPath);
}

void ProjectConfigurationScriptableLoader::OnStart() {
    // Set at every start, replacing a value given through the described field. A persistent folder
    // "/data/app/files" gives "/data/app/LauncherSettings.json".
    launcherSettingsPath = Path::Parent(App().PersistentDataPath()) + "/LauncherSettings.json";
    // Without a variable to fill, the file is not read and the event is not raised.
    if (!currentLanguage) {
        return Log::Info("<color=green> ProjectConfiguration</color>:No hay ScriptableVariable disponible en "
                         "ProjectConfigurationScriptableLoader, asigna una en el editor");
    }
    // Must come before the event, so that listeners read the new language. Only DefaultLanguage is
    // applied here; DefaultSystemLanguage is parsed but not used.
    currentLanguage->SetValue(ParseJson<LauncherData>(Files::ReadText(launcherSettingsPath)).DefaultLanguage);
    onProjectConfigurationDataLoaded->Raise(Owner());
}

void BuildTypeChecker::OnGui() {
    // Other builds leave before the Gui is touched.
    if (!App().GetSettings().isDevelopment) return;
    Gui::Current().Label({{10, 10}, {100, 200}}, "Development build",
                         GuiStyle{.fontSize = 20, .color = Color::Red.WithAlpha(0.75f)});
}

void BuildTypeFlowChecker::Describe(Type<BuildTypeFlowChecker>& type) {
    type.Field("OnDebugBuild", &BuildTypeFlowChecker::OnDebugBuild)
        .Field("OnProductionBuild", &BuildTypeFlowChecker::OnProductionBuild)
        .Field("OnLocalBuild", &BuildTypeFlowChecker::OnLocalBuild)
        .Field("forceProductionInEditor", &BuildTypeFlowChecker::forceProductionInEditor)
        .Field("forceLocalInEditor", &BuildTypeFlowChecker::forceLocalInEditor)
        .Operation("Check", &BuildTypeFlowChecker::Check);
}

void FileTableName::Describe(Type<FileTableName>& type) {
    type.Field("file", &FileTableName::file).Field("tableName", &FileTableName::tableName);
}

void FileTableRelations::Describe(Type<FileTableRelations>& type) {
    type.Field("fileTableNames", &FileTableRelations::fileTableNames);
}

// Names are compared exactly, including case, and the first match wins: with "a.json" listed for
// "A" and again for "B", the answer is "A". A listed file whose table name is empty gives the same
// result as an unlisted one.
std::string FileTableRelations::GetTableName(std::string_view file) const {
    const auto found = std::ranges::find(fileTableNames, file, &FileTableName::file);
    return found == fileTableNames.end() ? "" : found->tableName;
}

void SceneObjectContainer::Describe(Type<SceneObjectContainer>& type) {
    // The field and the property share one vector. The property is given a getter only, so it
    // offers the list for reading.
    type.Field("sceneObjects", &SceneObjectContainer::sceneObjects)
        .Property("SceneObjects", &SceneObjectContainer::SceneObjects);
}

} // namespace Zelvo::ProjectConfiguration
