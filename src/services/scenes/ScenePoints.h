#pragma once

// SceneControl as scene wiring sees it.

#include "services/scenes/SceneControl.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::Scenes {

using ScenePointEvent = SceneEvent<std::string>;
using SceneProgressEvent = SceneEvent<std::string, float>;

/// Relays the events of SceneControl while it is enabled, and offers its operations with one argument each.
class ScenePoints : public Component {
public:
    static void Describe(Type<ScenePoints>& type);

    void ReloadScene() { SceneControl::Instance()->ReloadScene(); }
    void ReloadSceneAsync() { SceneControl::Instance()->ReloadAsyncScene(); }
    void LoadScene(const std::string& targetSceneName) { SceneControl::Instance()->LoadScene(targetSceneName); }
    void LoadSceneAsync(const std::string& targetSceneName) {
        SceneControl::Instance()->LoadAsyncScene(targetSceneName);
    }
    void AddScene(const std::string& targetSceneName) { SceneControl::Instance()->AddScene(targetSceneName, false); }
    void AddSceneFading(const std::string& targetSceneName) {
        SceneControl::Instance()->AddScene(targetSceneName, true);
    }
    void AddSceneAsync(const std::string& targetSceneName) {
        SceneControl::Instance()->AddAsyncScene(targetSceneName, false);
    }
    void AddSceneFadingAsync(const std::string& targetSceneName) {
        SceneControl::Instance()->AddAsyncScene(targetSceneName, true);
    }
    void UnloadScene(const std::string& targetSceneName) { SceneControl::Instance()->UnloadScene(targetSceneName); }

    ScenePointEvent OnSceneStartedLoading, OnSceneLoaded, OnScenePrepared, OnSceneUnloaded, OnExitingScene,
        OnSceneAdded;
    SceneProgressEvent OnLoadProgressUpdated;

protected:
    void OnEnable() override { SetRelaying(true); }
    void OnDisable() override { SetRelaying(false); }

private:
    void SetRelaying(bool isOn);

    template <auto Own, class... Args>
    void Relay(Args... args) {
        (this->*Own).Invoke(args...);
    }

    template <auto Own, class... Args>
    void SetRelaying(Event<Args...>& source, bool isOn) {
        const Callback<Args...> relay(this, &ScenePoints::Relay<Own, Args...>);
        isOn ? source.Add(relay) : source.Remove(relay);
    }
};

/// Loads or unloads the scene that a text variable names.
class SceneLoadFromStringVariable : public Component {
public:
    static void Describe(Type<SceneLoadFromStringVariable>& type);

    void Load() { SceneControl::Instance()->LoadAsyncScene(selectedScene->Text()); }
    void LoadSync() { SceneControl::Instance()->LoadScene(selectedScene->Text()); }
    void AddAsyncScene() { SceneControl::Instance()->AddAsyncScene(selectedScene->Text(), false); }
    void Unload() { SceneControl::Instance()->UnloadScene(selectedScene->Text()); }

private:
    Ref<StringVariable> selectedScene;
};

} // namespace Zelvo::Utils::Scenes
