#include "services/scenes/ScenePoints.h"

namespace Zelvo::Utils::Scenes {

void ScenePoints::Describe(Type<ScenePoints>& type) {
    type.Field("OnSceneStartedLoading", &ScenePoints::OnSceneStartedLoading)
        .Field("OnSceneLoaded", &ScenePoints::OnSceneLoaded)
        .Field("OnScenePrepared", &ScenePoints::OnScenePrepared)
        .Field("OnLoadProgressUpdated", &ScenePoints::OnLoadProgressUpdated)
        .Field("OnSceneUnloaded", &ScenePoints::OnSceneUnloaded)
        .Field("OnExitingScene", &ScenePoints::OnExitingScene)
        .Field("OnSceneAdded", &ScenePoints::OnSceneAdded)
        .Operation("ReloadScene", &ScenePoints::ReloadScene)
        .Operation("ReloadSceneAsync", &ScenePoints::ReloadSceneAsync)
        .Operation("LoadScene", &ScenePoints::LoadScene)
        .Operation("LoadSceneAsync", &ScenePoints::LoadSceneAsync)
        .Operation("AddScene", &ScenePoints::AddScene)
        .Operation("AddSceneFading", &ScenePoints::AddSceneFading)
        .Operation("AddSceneAsync", &ScenePoints::AddSceneAsync)
        .Operation("AddSceneFadingAsync", &ScenePoints::AddSceneFadingAsync)
        .Operation("UnloadScene", &ScenePoints::UnloadScene);
}

void ScenePoints::SetRelaying(bool isOn) {
    SceneControl::SceneEvents& source = SceneControl::Events();
    SetRelaying<&ScenePoints::OnSceneStartedLoading>(source.OnSceneStartedLoading, isOn);
    SetRelaying<&ScenePoints::OnSceneLoaded>(source.OnSceneLoaded, isOn);
    SetRelaying<&ScenePoints::OnScenePrepared>(source.OnScenePrepared, isOn);
    SetRelaying<&ScenePoints::OnLoadProgressUpdated>(source.OnLoadProgressUpdated, isOn);
    SetRelaying<&ScenePoints::OnSceneUnloaded>(source.OnSceneUnloaded, isOn);
    SetRelaying<&ScenePoints::OnExitingScene>(source.OnExitingScene, isOn);
    SetRelaying<&ScenePoints::OnSceneAdded>(source.OnSceneAdded, isOn);
}

void SceneLoadFromStringVariable::Describe(Type<SceneLoadFromStringVariable>& type) {
    type.Field("selectedScene", &SceneLoadFromStringVariable::selectedScene)
        .Operation("Load", &SceneLoadFromStringVariable::Load)
        .Operation("LoadSync", &SceneLoadFromStringVariable::LoadSync)
        .Operation("AddAsyncScene", &SceneLoadFromStringVariable::AddAsyncScene)
        .Operation("Unload", &SceneLoadFromStringVariable::Unload);
}

} // namespace Zelvo::Utils::Scenes
