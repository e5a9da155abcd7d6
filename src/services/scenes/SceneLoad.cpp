#include "services/scenes/SceneLoad.h"

namespace Zelvo::Utils {
namespace {

Routine ActivateAtEndOfFrame(Ref<Scene> scene) {
    co_await EndOfFrame();
    if (scene) App().Scenes().SetActive(*scene);
}

} // namespace

void SceneLoad::Describe(Type<SceneLoad>& type) {
    type.Field("sceneToLoadAdditive", &SceneLoad::sceneToLoadAdditive)
        .Field("sceneToLoadToRestore", &SceneLoad::sceneToLoadToRestore)
        .Field("_onAdditiveSceneLoaded", &SceneLoad::_onAdditiveSceneLoaded)
        .Operation("LoadSceneAdditive", &SceneLoad::LoadSceneAdditive)
        .Operation("LoadSceneToRestore", &SceneLoad::LoadSceneToRestore);
}

Routine SceneLoad::AwaitAdditiveLoad() {
    _async = App().Scenes().LoadAsync(sceneToLoadAdditive, LoadMode::Additive);
    co_await _async->Awaitable();
    _onAdditiveSceneLoaded.Invoke();
}

void SceneLoad::HandleSceneLoaded(Ref<Scene> scene, LoadMode) {
    if (scene->Name() == sceneToLoadAdditive) StartRoutine(ActivateAtEndOfFrame(scene));
}

} // namespace Zelvo::Utils
