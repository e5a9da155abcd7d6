#pragma once

#include "engine/Engine.h"
#include "support/TemporaryFolder.h"

namespace Zelvo::Devices {
class DesktopDevice;
}

namespace Zelvo::Testing {

/// A real Application on a desktop device in a temporary folder, with content written by the test, a steered clock
/// (6 May 2024, 10:00 at +02:00) and a seeded random source.
/// The test fails if an exception is logged that it has not taken with TakeExceptions.
class TestApp : public Tracked {
public:
    using Library = void (*)(TypeRegistry&);
    using Configure = std::function<void(Settings&)>;

    /// Exact in binary, so that sums of frames are too.
    static constexpr float DefaultFrameSeconds = 1.0f / 64;

    explicit TestApp(std::vector<Library> libraries = {}, const Configure& configure = {});
    ~TestApp() override;

    /// Ends the application and begins another on the same device and content, as a second run would.
    void Restart(const Configure& configure = {});
    void Close();

    // Content, in the YAML of docs/scene-files.md. Indentation common to all lines does not matter.
    void AddAssets(std::string_view yaml);
    void AddTemplate(std::string_view name, std::string_view yaml);
    void AddScene(std::string_view name, std::string_view yaml);
    /// Any other file, such as "assets/Sprites/logo.png" or "streaming/Definitions/en.json".
    std::string AddFile(std::string_view path, std::string_view bytes);

    /// Loads the scene "Test" at once. Its components are enabled, and start with the first Step.
    Ref<Scene> Load(std::string_view yaml, LoadMode mode = LoadMode::Single);
    /// As Load, with the start-up hooks around it.
    void Start(std::string_view yaml);

    /// An object, active or not, as SceneObject::Find names it. These three throw when there is none.
    Ref<SceneObject> Find(std::string_view path) const;
    template <class T>
    Ref<T> Get(std::string_view path) const {
        return *Find(path)->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetAsset(std::string_view path) const {
        return *LoadAsset<T>(path);
    }

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps frames until the condition holds, for at most so much simulated time. Gives whether it does.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 60);
    /// For what depends on sockets, threads or processes: steps frames that last as long as they really take.
    [[nodiscard]] bool Await(const std::function<bool()>& condition, float limitSeconds = 60);
    template <class T>
    T Await(const Async<T>& work) {
        static_cast<void>(Await([&] { return work.IsDone(); }));
        return work.Result();
    }

    /// The messages logged so far, of every run.
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogLevel level) const;
    /// How many of them contain the text.
    int Logged(std::string_view text) const;
    std::vector<std::string> TakeExceptions();

    Devices::DesktopDevice& Device() { return *_device; }
    /// Holds "device" and "content", and whatever the test wants.
    const TemporaryFolder& Folder() const { return _folder; }

    float frameSeconds = DefaultFrameSeconds;

private:
    void Open();
    void Record(const LogEntry& entry);

    TemporaryFolder _folder;
    std::vector<Library> _libraries;
    Settings _settings;
    int _assetFiles = 0;
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
    std::vector<std::string> _exceptions;
    std::shared_ptr<Devices::DesktopDevice> _device;
    std::unique_ptr<Application> _application;
};

} // namespace Zelvo::Testing
