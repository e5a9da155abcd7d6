#pragma once

#include "base/Random.h"
#include "base/files/FileLock.h"
#include "engine/scene/application/Clock.h"
#include "engine/scene/application/Log.h"
#include "engine/scene/application/Preferences.h"
#include "engine/scene/application/SceneManager.h"
#include "engine/scene/application/Settings.h"
#include "engine/scene/content/AssetLibrary.h"
#include "engine/scene/waiting/Mailbox.h"
#include "engine/scene/waiting/WorkerPool.h"

#include <unordered_map>

namespace Zelvo::Devices {
class Device;
}

namespace Zelvo::Engine {

class Scheduler;
class TypeRegistry;
class World;

/// The places in a frame where the engine's other areas do their work. See Application::Step.
enum class Phase { Input, Physics, Animation, Layout, Draw };

/// Handed to those who may object to quitting.
struct QuitRequest {
    bool isRefused = false;
    /// What the application will exit with. A handler may make it say that the run failed.
    int exitCode = 0;
};

/// The one owner of everything: scenes, assets, clock, log, preferences, device, workers, and whatever looks static in
/// a component. Only one exists at a time, and nothing outlives it. The thread that makes it is the main thread.
class Application {
public:
    Application(Settings settings, std::shared_ptr<Devices::Device> device);
    Application(const Application&) = delete;
    /// Gives the quitting notification if it is still due, then destroys the scenes, the assets and the shared state.
    ~Application();

    static bool Exists();

    /// Runs the start-up hooks around the load of the first scene. Throws ContentError.
    void Start(std::string_view firstScene);
    /// Steps frames in real time until the application quits, and gives the exit code.
    int Run();
    /// One frame that lasts `seconds`: device events and Phase::Input; starts; physics steps (OnPhysicsStep,
    /// Phase::Physics); OnFrame; finished async work, routines, delayed calls, Phase::Animation; OnAfterFrame;
    /// Phase::Layout, OnGui, Phase::Draw; end-of-frame waits; scene loads; deferred destruction; quitting.
    void Step(float seconds);
    Event<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// Asks OnQuitRequested. Unless that refuses, the application quits at the end of the frame.
    bool RequestQuit(int exitCode = 0);
    /// False from the quitting notification on.
    bool IsRunning() const { return !_hasQuit; }
    int ExitCode() const { return _exitCode.value_or(0); }

    bool HasFocus() const { return _hasFocus; }
    bool IsPaused() const { return _isPaused; }
    // Each tells the components, if it is a change.
    /// What the device says. Its giving the focus also brings the window to the front.
    void SetFocus(bool hasFocus);
    /// What the window says. It can give back only a focus that the device has not taken.
    void SetWindowFocus(bool hasFocus);
    void SetPaused(bool isPaused);

    const Settings& GetSettings() const { return _settings; }
    /// The folder that this application may write to, without a trailing slash. Only one run of the program at a time
    /// has it: a second one on the same device does not start.
    const std::string& PersistentDataPath() const { return _persistentDataPath; }
    Devices::Device& GetDevice() { return *_device; }
    TypeRegistry& Types() { return *_types; }
    Clock& GetClock() { return _clock; }
    /// The shared generator, for the main thread.
    Random& GetRandom() { return _random; }
    LogStream& GetLog() { return _log; }
    Preferences& GetPreferences() { return *_preferences; }
    AssetLibrary& Assets() { return _assets; }
    SceneManager& Scenes() { return *_scenes; }
    WorkerPool& Workers() { return _workers; }

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }
    /// From any thread: runs `work` on the main thread, with the next finished async work.
    void Post(std::function<void()> work) { _mailbox->Post(std::move(work)); }
    const std::shared_ptr<Mailbox>& GetMailbox() const { return _mailbox; }

    /// The application's one T, made on first use and destroyed with it, the last made first. This is where a class
    /// keeps what would otherwise be static. The lookup is thread-safe; T looks after itself.
    template <class T>
    T& Shared() {
        static constinit char key = 0;
        return *static_cast<T*>(FindOrMake(&key, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
    }

    // For the engine's own use.
    World& GetWorld() { return *_world; }
    Scheduler& GetScheduler() { return *_scheduler; }

    Event<QuitRequest&> OnQuitRequested;
    /// Follows the components' OnApplicationQuit, while the scenes still stand.
    Event<> OnQuitting;
    /// The scenes are gone and no frame will follow: stop your threads, and release those that wait for this one.
    Event<> OnShutdown;

private:
    /// Makes App() answer from before the first member is built until after the last is gone.
    struct Registration {
        explicit Registration(Application& application);
        ~Registration();
    };

    void RunFrame(float realSeconds, float gameSeconds);
    void RunPhysicsSteps();
    void EndFrame();
    void Quit();
    void ChangeFocus(bool hasFocus);
    void* FindOrMake(const void* key, std::shared_ptr<void> (*make)());
    void DestroyShared();

    Registration _registration{*this};
    const std::thread::id _mainThread = std::this_thread::get_id();
    const Settings _settings;
    LogStream _log;
    std::shared_ptr<Devices::Device> _device;
    const std::string _persistentDataPath;
    /// Held for the whole run, so that one run of a program at a time has its data.
    const FileLock _dataLock;
    Clock _clock;
    Random _random;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<TypeRegistry> _types;
    std::shared_ptr<Mailbox> _mailbox;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<World> _world;
    AssetLibrary _assets;
    std::unique_ptr<SceneManager> _scenes;
    WorkerPool _workers;
    std::array<Event<>, 5> _phases;

    std::recursive_mutex _sharedMutex;
    std::unordered_map<const void*, void*> _sharedByKey;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> _shared;

    std::optional<int> _exitCode;
    bool _isAskingToQuit = false, _hasQuit = false, _hasFocus = true, _isPaused = false;
    bool _isFocusGivenByDevice = true;
};

/// The current application. Throws when there is none.
Application& App();

/// Scaled seconds that this frame lasts.
inline float DeltaTime() { return App().GetClock().DeltaTime(); }

/// See AssetLibrary::Load.
template <class T>
Ref<T> LoadAsset(std::string_view path) {
    return App().Assets().Load<T>(path);
}

/// Makes and enables an asset that has no path. It lasts until it is destroyed, or the application ends.
template <class T, class... Args>
Ref<T> CreateAsset(std::string name = {}, Args&&... args) {
    TypeOf<T>();
    return App().Assets().Adopt(std::make_unique<T>(std::forward<Args>(args)...), std::move(name)).template As<T>();
}

} // namespace Zelvo::Engine
