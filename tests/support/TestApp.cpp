/*
 * Runs an Application on a desktop device inside a temporary folder and drives it frame by frame
 * for a test. Open builds the device, then the application, and sets its clock, random seed and
 * types; Close takes them down, and Restart does both over the same folder. Content helpers write
 * files under "content", which Load and Start then use by scene name. Record gathers log entries
 * under a mutex, and the destructor turns the exceptions left there into test failures.
 */
#include "support/TestApp.h"

#include "device/desktop/DesktopDevice.h"

#include <gtest/gtest.h>

namespace Zelvo::Testing {

TestApp::TestApp(std::vector<Library> libraries, const Configure& configure) : _libraries(std::move(libraries)) {
    _settings.contentFolders = {_folder / "content"};
    _settings.streamingAssetsFolder = _folder / "content/streaming";
    _settings.dataFolder = _folder / "content";
    _settings.echoLog = false;
    if (configure) configure(_settings);
    Open();
}

// Closes first, so that an exception logged during shutdown still fails the test.
TestApp::~TestApp() {
    Close();
    for (const std::string& exception : _exceptions) ADD_FAILURE() << "An exception was logged: " << exception;
    if (!testing::Test::HasFailure()) return;
    for (const LogEntry& entry : _entries) fmt::print("    [{}] {}\n", EnumName(entry.level), entry.message);
}

// Changes by `configure` add to the settings of the run before. Log entries, untaken exceptions
// and the asset file counter carry over as well, while Open sets the clock and the seed back to
// their starting values.
void TestApp::Restart(const Configure& configure) {
    Close();
    if (configure) configure(_settings);
    Open();
}

void TestApp::Open() {
    _device = std::make_shared<Devices::DesktopDevice>(_folder / "device", _settings.identifier, _settings.version);
    // A test neither depends on this computer's language nor opens its browser.
    _device->Script().language = "en";
    _device->Script().browser.clear();
    // Nor does an update of its own package end the test.
    _device->Script().endsWhenReplaced = false;
    _application = std::make_unique<Application>(_settings, _device);
    App().GetLog().Subscribe({this, &TestApp::Record});
    App().GetClock().Steer(DateTime(2024, 5, 6, 10).WithOffset(TimeSpan::FromHours(2)));
    App().GetRandom().Seed(1);
    for (const Library library : _libraries) library(App().Types());
}

void TestApp::Close() {
    // The reverse of the order in Open, so this object's hold on the device outlasts the
    // application.
    _application.reset();
    _device.reset();
}

// The counter gives each call a file of its own, test1.yaml, then test2.yaml, so earlier assets
// stay in place.
void TestApp::AddAssets(std::string_view yaml) { AddFile(fmt::format("assets/test{}.yaml", ++_assetFiles), yaml); }
void TestApp::AddTemplate(std::string_view name, std::string_view yaml) {
    AddFile(fmt::format("templates/{}.yaml", name), yaml);
}
void TestApp::AddScene(std::string_view name, std::string_view yaml) {
    AddFile(fmt::format("scenes/{}.yaml", name), yaml);
}

std::string TestApp::AddFile(std::string_view path, std::string_view bytes) {
    if (_application) _application->Assets().Rescan();
    return _folder.Write(Path::Join("content", path), bytes);
}

Ref<Scene> TestApp::Load(std::string_view yaml, LoadMode mode) {
    AddScene("Test", yaml);
    return App().Scenes().LoadNow("Test", mode);
}

void TestApp::Start(std::string_view yaml) {
    AddScene("Test", yaml);
    App().Start("Test");
}

Ref<SceneObject> TestApp::Find(std::string_view path) const {
    const Ref<SceneObject> object = SceneObject::Find(path, Include::Inactive);
    if (!object) throw std::invalid_argument(fmt::format("There is no object '{}'.", path));
    return object;
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) App().Step(frameSeconds);
}

// The small subtraction keeps a rounding error from adding a frame: at 1/64 s a frame, 0.5 s gives
// 31.999, so 32 frames, and 0.51 s gives about 32.64, so 33.
void TestApp::RunFor(float seconds) { Step(CeilToInt(seconds / frameSeconds - 1e-3f)); }

bool TestApp::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    for (int frames = CeilToInt(limitSeconds / frameSeconds); frames > 0; --frames) {
        if (condition()) return true;
        Step();
    }
    // The loop checks before each step, so the outcome of the last one is checked here.
    return condition();
}

bool TestApp::Await(const std::function<bool()>& condition, float limitSeconds) {
    using Elapsed = std::chrono::duration<float>;
    const auto began = std::chrono::steady_clock::now();
    for (auto last = began; !condition();) {
        App().GetMailbox()->WaitFor(std::chrono::milliseconds(2));
        const auto now = std::chrono::steady_clock::now();
        if (Elapsed(now - began).count() > limitSeconds) return false;
        // Each frame lasts the time since the one before: wakes at 2 ms and 5 ms step 2 ms, then 3
        // ms.
        App().Step(Elapsed(now - std::exchange(last, now)).count());
    }
    return true;
}

std::vector<std::string> TestApp::Messages() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> messages;
    messages.reserve(_entries.size());
    for (const LogEntry& entry : _entries) messages.push_back(entry.message);
    return messages;
}

std::vector<std::string> TestApp::Messages(LogLevel level) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> messages;
    for (const LogEntry& entry : _entries) {
        if (entry.level == level) messages.push_back(entry.message);
    }
    return messages;
}

int TestApp::Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(Messages(), [&](const std::string& m) { return Contains(m, text); }));
}

std::vector<std::string> TestApp::TakeExceptions() {
    const std::scoped_lock lock(_mutex);
    // Leaves the list empty, so the destructor doesn't report these; their entries stay in
    // Messages.
    return std::exchange(_exceptions, {});
}

void TestApp::Record(const LogEntry& entry) {
    const std::scoped_lock lock(_mutex);
    _entries.push_back(entry);
    if (entry.level == LogLevel::Exception) _exceptions.push_back(entry.message + " " + entry.stackTrace);
}

} // namespace Zelvo::Testing
