/*
 * Loads, adds and unloads scenes, one load at a time. A request passes the checks, takes the
 * _isLoading lock, announces itself and runs its action, after a fade to black if one is wanted.
 * The lock is released by GiveUp on failure or by Co_OpenScene on success. An added scene gets
 * there through FinishAdding, but one that replaces the others gets there through the OnStart of
 * the SceneControl that starts with it. The static state is shared, so it passes from one control
 * to the next.
 */
#include "services/scenes/SceneControl.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Scenes {
namespace {

using Loading = std::shared_ptr<const SceneOperation>;

struct Statics {
    static Statics& Get() { return App().Shared<Statics>(); }

    Ref<SceneControl> instance;
    OrderedMap<std::string, Ref<Scene>> _loadedScenes;
    bool _isLoading = false;
};

// Releasing the lock matters as much as the message: while it is held, IsLoading refuses every
// later load.
void GiveUp(std::string_view reason) {
    DebugManager::LogError(fmt::format("The scene was not loaded. {}", reason));
    Statics::Get()._isLoading = false;
}

bool CheckExists(const std::string& sceneName) {
    if (App().Scenes().CanLoad(sceneName)) return true;
    GiveUp(fmt::format("There is no scene '{}'.", sceneName));
    return false;
}

// Takes the shared pointer by value, so the operation stays alive while this waits on it.
Async<> GiveUpIfItFails(Loading loading) {
    try {
        co_await loading->Awaitable();
    } catch (const ContentError& error) {
        GiveUp(error.what());
    }
}

// Starts the failure watch without waiting for it, and returns the same operation so that the
// caller can poll it.
Loading Watched(Loading loading) {
    GiveUpIfItFails(loading);
    return loading;
}

// Reports once per frame while the load runs. Nothing is sent after it is done, so the end has to
// be learned from another event.
Routine ReportProgress(std::string sceneName, Loading loading) {
    while (!loading->IsDone()) {
        SceneControl::Events().OnLoadProgressUpdated.Invoke(sceneName, loading->Progress());
        co_await NextFrame();
    }
}

std::string ActiveSceneName() { return App().Scenes().Active().Name(); }

} // namespace

void SceneControl::Describe(Type<SceneControl>& type) {
    type.Field("fadeToBlackRequest", &SceneControl::fadeToBlackRequest)
        .Field("fadeToBlackCompletedListener", &SceneControl::fadeToBlackCompletedListener)
        .Field("loadedScenesDebug", &SceneControl::loadedScenesDebug)
        .Operation("LoadScene", &SceneControl::LoadScene)
        .Operation("LoadAsyncScene", &SceneControl::LoadAsyncScene)
        .Operation("ReloadScene", &SceneControl::ReloadScene)
        .Operation("ReloadAsyncScene", &SceneControl::ReloadAsyncScene)
        .Operation("AddScene", &SceneControl::AddScene)
        .Operation("AddAsyncScene", &SceneControl::AddAsyncScene)
        .Operation("UnloadScene", &SceneControl::UnloadScene);
}

Ref<SceneControl> SceneControl::Instance() { return Statics::Get().instance; }

Ref<Scene> SceneControl::GetScene(const std::string& sceneName) {
    // The result is empty both for an unknown name and for an entry whose scene no longer exists.
    const Ref<Scene>* scene = Statics::Get()._loadedScenes.Find(sceneName);
    return scene ? *scene : nullptr;
}

void SceneControl::OnCreate() {
    if (Instance()) {
        Destroy(Owner());
    } else {
        Statics::Get().instance = this;
    }
}

void SceneControl::OnStart() {
    // A duplicate that OnCreate has marked for destruction must not subscribe or open the scene.
    if (Instance() != this) return;
    SubscribeToSceneManager();
    // Registers the scene that was already active, and releases the lock left by a load that
    // replaced the scenes.
    OpenScene(ActiveSceneName());
}

void SceneControl::OnDestroy() {
    // A duplicate being destroyed must leave the surviving instance registered.
    if (Instance() == this) Statics::Get().instance = nullptr;
    App().Scenes().OnSceneLoaded.Remove(this, &SceneControl::RelaySceneLoaded);
    App().Scenes().OnSceneUnloaded.Remove(this, &SceneControl::RelaySceneUnloaded);
}

void SceneControl::SubscribeToSceneManager() {
    App().Scenes().OnSceneLoaded.Add(this, &SceneControl::RelaySceneLoaded);
    App().Scenes().OnSceneUnloaded.Add(this, &SceneControl::RelaySceneUnloaded);
}

void SceneControl::RelaySceneLoaded(Ref<Scene> scene, LoadMode) { Events().OnSceneLoaded.Invoke(scene->Name()); }
void SceneControl::RelaySceneUnloaded(Ref<Scene> scene) { Events().OnSceneUnloaded.Invoke(scene->Name()); }

void SceneControl::LoadScene(const std::string& sceneName) {
    // The name is captured by value because the action runs after the fade, when the caller's
    // string may be gone.
    LoadSceneRoutine(sceneName, [this, sceneName] { LoadSyncScene(sceneName, LoadMode::Single); });
}

void SceneControl::LoadAsyncScene(const std::string& sceneName) {
    LoadSceneRoutine(sceneName, [this, sceneName] { StartLoadAsyncScene(sceneName); });
}

void SceneControl::ReloadScene() {
    // The active scene is looked up again when the action runs, after the fade.
    LoadSceneRoutine(ActiveSceneName(), [this] { LoadSyncScene(ActiveSceneName(), LoadMode::Single); });
}

void SceneControl::ReloadAsyncScene() {
    LoadSceneRoutine(ActiveSceneName(), [this] { StartLoadAsyncScene(ActiveSceneName()); });
}

void SceneControl::AddScene(const std::string& sceneName, bool fade) {
    AddSceneRoutine(sceneName, [this, sceneName] { StartRoutine(Co_AddSyncScene(sceneName)); }, fade);
}

void SceneControl::AddAsyncScene(const std::string& sceneName, bool fade) {
    AddSceneRoutine(sceneName, [this, sceneName] { StartRoutine(Co_AddAsyncScene(sceneName)); }, fade);
}

void SceneControl::UnloadScene(const std::string& sceneName) {
    App().Scenes().Unload(App().Scenes().Find(sceneName));
    CloseScene(sceneName);
}

bool SceneControl::IsLoading() {
    if (Statics::Get()._isLoading) DebugManager::Log("Can't load because a scene is already loading");
    return Statics::Get()._isLoading;
}

bool SceneControl::IsLoaded(const std::string& sceneName) {
    if (!GetScene(sceneName)) {
        // Drops an entry whose scene has gone, so the name can be loaded again.
        Forget(sceneName);
        return false;
    }
    DebugManager::LogWarning("Can't load because this scene is already loaded: " + sceneName);
    return true;
}

void SceneControl::LoadSceneRoutine(const std::string& sceneName, Action action) {
    // The order matters: CheckExists releases the lock when it fails, so it may run only once
    // IsLoading has found no load under way. The other way round, a wrong name would unlock a load
    // in progress.
    if (IsLoading() || !CheckExists(sceneName)) return;
    Statics::Get()._isLoading = true;
    DebugManager::Log("Start Loading Scene");
    Events().OnSceneStartedLoading.Invoke(sceneName);
    RunAfterFade(std::move(action));
}

void SceneControl::AddSceneRoutine(const std::string& sceneName, Action action, bool fade) {
    if (IsLoaded(sceneName) || IsLoading() || !CheckExists(sceneName)) return;
    Statics::Get()._isLoading = true;
    DebugManager::Log("Start Loading Additive Scene");
    Events().OnSceneStartedLoading.Invoke(sceneName);
    fade ? RunAfterFade(std::move(action)) : action();
}

void SceneControl::RunAfterFade(Action action) {
    _afterFade = std::move(action);
    // The handler is in place before the request is raised, so a fade that completes at once is
    // still heard.
    fadeToBlackCompletedListener->eventsOutcome.Add(this, &SceneControl::HandleFadeCompleted);
    fadeToBlackRequest->Raise(Owner());
}

void SceneControl::HandleFadeCompleted() {
    fadeToBlackCompletedListener->eventsOutcome.RemoveAll();
    // The member is emptied before the action runs, so the action runs once and may itself store a
    // new one.
    if (const Action action = std::exchange(_afterFade, nullptr)) action();
}

void SceneControl::LoadSyncScene(const std::string& sceneName, LoadMode mode) {
    // Listeners hear OnExitingScene before the load is requested.
    CloseAllScenes();
    Watched(App().Scenes().Load(sceneName, mode));
}

void SceneControl::StartLoadAsyncScene(const std::string& targetSceneName) {
    CloseAllScenes();
    StartRoutine(Co_LoadAsyncScene(targetSceneName));
}

Routine SceneControl::Co_LoadAsyncScene(std::string targetSceneName) {
    co_await ReportProgress(targetSceneName, Watched(App().Scenes().LoadAsync(targetSceneName)));
}

Routine SceneControl::Co_AddSyncScene(std::string targetSceneName) {
    const Loading loading = Watched(App().Scenes().Load(targetSceneName, LoadMode::Additive));
    // The load may still be unfinished when Load returns, and the scene can be registered only
    // once it is there.
    co_await Until([&] { return loading->IsDone(); });
    // After a failure the lock is left to GiveUp, which Watched has arranged.
    if (!loading->HasFailed()) FinishAdding(targetSceneName);
}

Routine SceneControl::Co_AddAsyncScene(std::string targetSceneName) {
    const Loading loading = Watched(App().Scenes().LoadAsync(targetSceneName, LoadMode::Additive));
    co_await ReportProgress(targetSceneName, loading);
    if (!loading->HasFailed()) FinishAdding(targetSceneName);
}

void SceneControl::FinishAdding(const std::string& sceneName) {
    OpenScene(sceneName);
    Events().OnSceneAdded.Invoke(sceneName);
}

void SceneControl::OpenScene(const std::string& sceneName) {
    // Has to come first, because the lines below fetch the scene from the map that this fills.
    Register(sceneName);
    App().Scenes().SetActive(*GetScene(sceneName));
    StartRoutine(Co_OpenScene(sceneName));
}

Routine SceneControl::Co_OpenScene(std::string sceneName) {
    // Released before the broadcast, so a listener of OnScenePrepared can start the next load
    // straight away.
    Statics::Get()._isLoading = false;
    BroadcastScenePrepared(*GetScene(sceneName));
    co_await NextFrame();
    DebugManager::Log("EndLoadingScene");
}

void SceneControl::BroadcastScenePrepared(const Scene& scene) { Events().OnScenePrepared.Invoke(scene.Name()); }

void SceneControl::CloseAllScenes() {
    // Loops over a copy, since CloseScene removes entries from the map itself.
    for (const auto& [name, scene] : OrderedMap(Statics::Get()._loadedScenes)) CloseScene(name);
}

void SceneControl::CloseScene(const std::string& sceneName) {
    Events().OnExitingScene.Invoke(sceneName);
    Forget(sceneName);
}

void SceneControl::Register(const std::string& sceneName) {
    // A scene that was replaced behind our back has left its name here.
    if (!GetScene(sceneName)) Forget(sceneName);
    Statics::Get()._loadedScenes.Add(sceneName, App().Scenes().Find(sceneName));
    loadedScenesDebug.push_back(sceneName);
}

// Removes the name from the map and from the debug list together, which keeps the two in step.
void SceneControl::Forget(const std::string& sceneName) {
    Statics::Get()._loadedScenes.Remove(sceneName);
    std::erase(loadedScenesDebug, sceneName);
}

} // namespace Zelvo::Utils::Scenes
