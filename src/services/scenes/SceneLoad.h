#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Adds one scene and makes it the active one, or goes back to another; without SceneControl's fade or guard.
class SceneLoad : public Component {
public:
    static void Describe(Type<SceneLoad>& type);

    void LoadSceneAdditive() { StartRoutine(AwaitAdditiveLoad()); }
    void LoadSceneToRestore() { App().Scenes().Load(sceneToLoadToRestore); }

    SceneEvent<> _onAdditiveSceneLoaded;

protected:
    void OnEnable() override { App().Scenes().OnSceneLoaded.Add(this, &SceneLoad::HandleSceneLoaded); }
    void OnDisable() override { App().Scenes().OnSceneLoaded.Remove(this, &SceneLoad::HandleSceneLoaded); }

private:
    Routine AwaitAdditiveLoad();
    void HandleSceneLoaded(Ref<Scene> scene, LoadMode mode);

    std::shared_ptr<const SceneOperation> _async;
    std::string sceneToLoadAdditive, sceneToLoadToRestore;
};

} // namespace Zelvo::Utils
