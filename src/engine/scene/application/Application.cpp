/*
 * Sets up the application, drives its frames and takes it down again. Construction registers it
 * for App(), then locks and sweeps the data folder before anything is written there. Run measures
 * real time while Step is given it, and both go through RunFrame, which ends in EndFrame.
 * RequestQuit merely records an exit code, and EndFrame acts on it when the frame's work is done.
 * The destructor follows a strict order, because hooks, workers and shared state may still call on
 * one another.
 */
#include "engine/scene/application/Application.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "device/Device.h"
#include "engine/scene/description/TypeRegistry.h"
#include "engine/scene/objects/Transform.h"
#include "engine/scene/objects/World.h"
#include "engine/scene/waiting/Scheduler.h"

namespace Zelvo::Engine {
namespace {

// Integer division makes this 16,666 microseconds, a little under a sixtieth of a second.
constexpr std::chrono::microseconds FramePeriod(1'000'000 / 60);
/// After a stall the scene takes one step of this length, not one as long as the stall.
constexpr float LongestGameStep = 1.0f / 3;

std::atomic<Application*> current = nullptr;

struct DeviceRelay final : Devices::DeviceListener {
    void OnFocusChanged(bool hasFocus) override { App().SetFocus(hasFocus); }
    void OnPauseChanged(bool isPaused) override { App().SetPaused(isPaused); }
    void OnProblem(const std::string& reason) override { Log::Warning(reason); }
};

/// The data folder's lock, which lives beside what the program keeps there.
constexpr std::string_view DataLockName = "running.lock";

/// Creates the folder, and takes its lock. Throws when another run of the program holds it.
FileLock HoldDataFolder(const Settings& settings, const std::string& folder) {
    Files::CreateFolder(folder);
    FileLock lock(Path::Join(folder, DataLockName));
    // Busy is not the opposite of held: a lock that is neither passes here, and the constructor
    // then warns and skips the sweep.
    if (lock.IsBusy()) {
        throw std::runtime_error(
            fmt::format("{} is running already on this device, and keeps its data in {}", settings.identifier, folder));
    }
    return lock;
}

/// Deletes what this program's writes (Files::Replace, AtomicFile) leave when they are killed before their rename. The
/// caller holds the folder's lock, so no other run of the program is writing there, and none of this run's writes has
/// begun. Folders whose files servers name are passed over.
void DeleteLeftovers(const std::string& folder, const std::vector<std::string>& serverNamedFolders) {
    std::vector<std::string> paths;
    try {
        paths = Files::ListRecursive(folder, "*.tmp");
    } catch (const FileError& error) {
        return Log::Warning(fmt::format("Could not sweep {}: {}", folder, error.what()));
    }
    const auto isServerNamed = [&](const std::string& path) {
        return std::ranges::any_of(serverNamedFolders, [&](const std::string& named) {
            // The slash keeps a folder named "maps" from also covering "maps2/a.tmp".
            return path.starts_with(Path::Join(folder, named) + "/");
        });
    };
    for (const std::string& path : paths) {
        if (!Path::IsWriteTemporary(Path::FileName(path)) || isServerNamed(path)) continue;
        // Each file has its own try, so one that cannot be deleted does not keep the rest from
        // being swept.
        try {
            Files::Delete(path);
            Log::Info("Deleted what a killed writer left: " + path);
        } catch (const FileError& error) {
            Log::Warning(fmt::format("Could not sweep {}: {}", folder, error.what()));
        }
    }
}

// Each hook is contained by itself, so one that throws is logged and the next still runs.
void RunHooks(const std::vector<TypeRegistry::StartHook>& hooks) {
    for (const auto hook : hooks) Contained(nullptr, hook);
}

} // namespace

Application& App() {
    Application* application = current;
    if (!application) throw std::logic_error("There is no application.");
    return *application;
}

bool Application::Exists() { return current != nullptr; }

Application::Registration::Registration(Application& application) {
    // Throwing here leaves `current` alone, and as this registration was never completed, its
    // destructor does not run and clear the existing application's entry.
    if (Exists()) throw std::logic_error("There is an application already.");
    current = &application;
}

Application::Registration::~Registration() { current = nullptr; }

Application::Application(Settings settings, std::shared_ptr<Devices::Device> device)
    : _settings(std::move(settings)),
      _log(_settings.echoLog),
      _device(std::move(device)),
      _persistentDataPath(_device->DataFolder()),
      _dataLock(HoldDataFolder(_settings, _persistentDataPath)),
      _types(std::make_unique<TypeRegistry>()),
      _mailbox(std::make_shared<Mailbox>()),
      _scheduler(std::make_unique<Scheduler>(_clock)),
      _world(std::make_unique<World>()),
      _scenes(std::make_unique<SceneManager>()) {
    // Only a held lock proves that no other run is in the middle of a write, so without it a
    // temporary file may still be in use.
    if (_dataLock.IsHeld()) {
        DeleteLeftovers(_persistentDataPath, _settings.serverNamedFolders);
    } else {
        Log::Warning(
            fmt::format("{} cannot be locked, and what killed writers left there is kept", _persistentDataPath));
    }
    _preferences = std::make_unique<Preferences>(_persistentDataPath + "/preferences.json");
    _types->Add<SceneObject, Transform>();
}

Application::~Application() {
    Quit();
    _scenes->UnloadAll();
    _scheduler->AbandonAll();
    OnShutdown.InvokeContained();
    // The workers finish before the mailbox closes, so what they post last still meets an open
    // one. OnShutdown comes earlier, to release threads that wait for the main one.
    _workers.Finish();
    _mailbox->Close();

    _assets.UnloadAll();
    _scenes->UnloadAll(); // whatever those last hooks have made
    while (!_world->Objects().empty()) DestroyNow(_world->Objects().back()->GetTransform().Root().Owner());
    // The unloading and destruction above run hooks too, which may have begun new routines since
    // the first call.
    _scheduler->AbandonAll();
    _world->FreeBuried();
    DestroyShared();
    // Destructors of shared state can still destroy objects, hence a second round after
    // DestroyShared.
    _world->FreeBuried();
    // Quit has saved already. This writes only what changed since, as Save returns at once when
    // nothing did.
    _preferences->Save();
}

void Application::Start(std::string_view firstScene) {
    RunHooks(_types->_beforeFirstScene);
    _assets.CheckDeclared();
    _scenes->LoadNow(firstScene);
    RunHooks(_types->_afterFirstScene);
}

int Application::Run() {
    using SteadyClock = std::chrono::steady_clock;
    // Starting one period in the past lets the first frame run without a wait and last about a
    // sixtieth of a second, not zero.
    for (auto last = SteadyClock::now() - FramePeriod; IsRunning();) {
        // The wait counts from when the last frame really began, so a late frame is not made up
        // for by a burst of short ones.
        std::this_thread::sleep_until(last + FramePeriod);
        const auto now = SteadyClock::now();
        const float seconds = std::chrono::duration<float>(now - std::exchange(last, now)).count();
        // Real time stays whole while game time is capped: after a stall of 2 s, the frame gets 2
        // s real and a third of a second of game time.
        RunFrame(seconds, std::min(seconds, LongestGameStep));
    }
    return ExitCode();
}

void Application::Step(float seconds) { RunFrame(seconds, seconds); }

void Application::RunFrame(float realSeconds, float gameSeconds) {
    if (_hasQuit) return;
    _clock.Advance(realSeconds, gameSeconds);

    DeviceRelay relay;
    // A device that throws loses the rest of this poll, but the frame goes on.
    Contained(nullptr, [&] { _device->Poll(relay); });
    On(Phase::Input).InvokeContained();
    _world->RunStarts();
    RunPhysicsSteps();
    _world->Run(Hook::Frame);

    _mailbox->Deliver();
    _scheduler->Resume(WaitPhase::Frame);
    _scheduler->RunDueCalls();
    On(Phase::Animation).InvokeContained();
    _world->Run(Hook::AfterFrame);

    On(Phase::Layout).InvokeContained();
    _world->Run(Hook::Gui);
    On(Phase::Draw).InvokeContained();
    EndFrame();
}

void Application::RunPhysicsSteps() {
    // The call that returns false is needed too: it leaves physics mode, so that DeltaTime gives
    // the frame's length again. At 60 frames a second and a step of 0.02 s, the first frame has no
    // step and the second has one.
    while (_clock.NextPhysicsStep()) {
        _world->Run(Hook::PhysicsStep);
        On(Phase::Physics).InvokeContained();
        _scheduler->Resume(WaitPhase::PhysicsStep);
    }
}

void Application::EndFrame() {
    _scheduler->Resume(WaitPhase::EndOfFrame);
    // Scenes change only here, after the frame's hooks and waits, so none of those has its scene
    // replaced halfway through.
    _scenes->RunRequests();
    _world->DestroyDoomed();
    _scheduler->AbandonOrphans();
    _world->FreeBuried();
    // This tests whether a code was recorded, not its value, so quitting with 0 works as well.
    if (_exitCode) Quit();
}

bool Application::RequestQuit(int exitCode) {
    // The first accepted request stands: after RequestQuit(1), a later RequestQuit(0) returns true
    // and the exit code stays 1.
    if (_exitCode || _hasQuit) return true;
    // A handler of OnQuitRequested that asks again gets false here, where it would otherwise call
    // itself without end.
    if (std::exchange(_isAskingToQuit, true)) return false;
    QuitRequest request{.exitCode = exitCode};
    OnQuitRequested.InvokeContained(request);
    _isAskingToQuit = false;
    if (!request.isRefused) _exitCode = request.exitCode;
    return !request.isRefused;
}

void Application::Quit() {
    // The flag is set before anyone is told, so IsRunning is already false inside the handlers,
    // and the destructor's call does nothing after a normal quit.
    if (std::exchange(_hasQuit, true)) return;
    _world->NotifyQuit();
    OnQuitting.InvokeContained();
    _preferences->Save();
}

void Application::SetFocus(bool hasFocus) { ChangeFocus(_isFocusGivenByDevice = hasFocus); }
// With the focus taken by the device, a window that reports true still yields false, and nobody is
// notified.
void Application::SetWindowFocus(bool hasFocus) { ChangeFocus(hasFocus && _isFocusGivenByDevice); }

void Application::ChangeFocus(bool hasFocus) {
    // The new value is stored before the components hear of it, so HasFocus agrees with what they
    // are told.
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) _world->NotifyFocus(hasFocus);
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) != isPaused) _world->NotifyPause(isPaused);
}

void* Application::FindOrMake(const void* key, std::shared_ptr<void> (*make)()) {
    // The mutex is recursive because `make` runs under it, and a T may ask for another shared
    // object in its constructor. That other one is then stored first, and so destroyed after T.
    const std::scoped_lock lock(_sharedMutex);
    if (const auto found = _sharedByKey.find(key); found != _sharedByKey.end()) return found->second;
    // If this throws, nothing has been stored, and the next call tries again.
    std::shared_ptr<void> made = make();
    return _sharedByKey[key] = _shared.emplace_back(key, std::move(made)).second.get();
}

void Application::DestroyShared() {
    std::unique_lock lock(_sharedMutex);
    // The list is looked at afresh each round, as a destructor may have shared state made that was
    // not there before; that is destroyed next.
    while (!_shared.empty()) {
        auto [key, state] = std::move(_shared.back());
        _shared.pop_back();
        // Outside the lock, and still to be found: its destructor may join a thread that is asking for it.
        lock.unlock();
        state.reset();
        lock.lock();
        _sharedByKey.erase(key);
    }
}

} // namespace Zelvo::Engine
