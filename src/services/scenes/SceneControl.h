#pragma once

#include "state/events/ScriptableEventListener.h"

namespace Zelvo::Utils::Scenes {

/// The one place through which a simulation changes scenes. It refuses a load while another runs, asks the view to fade
/// to black first, and keeps a register of the scenes it opened. Each scene has its own: after a single load it is the
/// start of the new one that ends the load.
class SceneControl : public Component {
public:
    using SceneAction = Event<std::string>;
    using LoadAction = Event<std::string, float>;

    /// Each carries the scene's name. They outlive the components.
    struct SceneEvents {
        SceneAction OnSceneStartedLoading, OnSceneLoaded, OnScenePrepared, OnSceneUnloaded, OnExitingScene,
            OnSceneAdded;
        LoadAction OnLoadProgressUpdated; ///< From 0 to 1.
    };

    static void Describe(Type<SceneControl>& type);

    static Ref<SceneControl> Instance();
    static SceneEvents& Events() { return App().Shared<SceneEvents>(); }
    /// None unless it is in the register.
    static Ref<Scene> GetScene(const std::string& sceneName);

    // These four replace the loaded scenes, after the fade.
    void LoadScene(const std::string& sceneName);
    void LoadAsyncScene(const std::string& sceneName);
    void ReloadScene();
    void ReloadAsyncScene();

    void AddScene(const std::string& sceneName, bool fade);
    void AddAsyncScene(const std::string& sceneName, bool fade);
    /// Without a fade, and also while a load runs.
    void UnloadScene(const std::string& sceneName);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    using Action = std::function<void()>;

    void SubscribeToSceneManager();
    void RelaySceneLoaded(Ref<Scene> scene, LoadMode mode);
    void RelaySceneUnloaded(Ref<Scene> scene);

    static bool IsLoading();
    bool IsLoaded(const std::string& sceneName);
    void LoadSceneRoutine(const std::string& sceneName, Action action);
    void AddSceneRoutine(const std::string& sceneName, Action action, bool fade);
    void RunAfterFade(Action action);
    void HandleFadeCompleted();

    void LoadSyncScene(const std::string& sceneName, LoadMode mode);
    void StartLoadAsyncScene(const std::string& targetSceneName);
    Routine Co_LoadAsyncScene(std::string targetSceneName);
    Routine Co_AddSyncScene(std::string targetSceneName);
    Routine Co_AddAsyncScene(std::string targetSceneName);
    void FinishAdding(const std::string& sceneName);

    void OpenScene(const std::string& sceneName);
    Routine Co_OpenScene(std::string sceneName);
    static void BroadcastScenePrepared(const Scene& scene);
    void CloseAllScenes();
    void CloseScene(const std::string& sceneName);
    void Register(const std::string& sceneName);
    void Forget(const std::string& sceneName);

    Ref<ScriptableEvent> fadeToBlackRequest;
    /// Its outcome says that the view is black. Until it does, the load waits and others are refused.
    Ref<ScriptableEventListener> fadeToBlackCompletedListener;
    std::vector<std::string> loadedScenesDebug; ///< The register's names, for inspection.
    Action _afterFade;
};

} // namespace Zelvo::Utils::Scenes
