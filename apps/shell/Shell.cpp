#include "shell/Shell.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "device/desktop/DesktopDevice.h"
#include "services/http/Limits.h"
#include "services/security/Cryptographer.h"
#include "shell/SettingsFiles.h"
#include "shell/Tour.h"
#include "state/variables/StringVariable.h"
#include "window/Window.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>

namespace Zelvo::Shell {
namespace {

struct Arguments {
    std::string device, settings;
    std::string headset = "picobusiness";
};

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string DefaultDeviceFolder() {
    const std::string data = Variable("XDG_DATA_HOME");
    return Path::Join(data.empty() ? Path::Join(Variable("HOME"), ".local/share") : data, "zelvo/device");
}

void DescribeOptions(CLI::App& line, Arguments& arguments) {
    line.set_version_flag("--version", ZELVO_VERSION);
    line.add_option("--device", arguments.device, "The folder that plays the headset's storage")
        ->type_name("DIR")
        ->default_val(DefaultDeviceFolder());
    line.add_option("--headset", arguments.headset, "The kind of headset to play")
        ->type_name("KIND")
        ->check(CLI::IsMember({"pico", "picobusiness", "quest"}))
        ->capture_default_str();
    line.add_option("--settings", arguments.settings, "A JSON file with the addresses and secrets of the servers")
        ->type_name("FILE")
        ->envname("ZELVO_SETTINGS");
}

Settings MakeSettings(const Program& program, const Arguments& arguments, const Devices::LaunchInfo& launch) {
    const std::string& identifier = launch.packageId;
    const std::string root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    Settings settings{.identifier = identifier,
                      .productName = Split(identifier, ".").back(),
                      .version = ZELVO_VERSION,
                      .headsetFamily = arguments.headset == "quest" ? HeadsetFamily::Quest : HeadsetFamily::Pico,
                      .dataFolder = root,
                      .serverNamedFolders = program.serverNamedFolders,
                      .echoLog = !Variable("ZELVO_LOG").empty()};
    for (const std::string& name : program.content) {
        settings.contentFolders.push_back(Path::Join(root, "share/zelvo", name));
    }
    settings.streamingAssetsFolder = Path::Join(settings.contentFolders.at(0), "streaming");

    settings.values = Json::Object({{"device", Json::Object({{"headset", arguments.headset}})}});
    if (!arguments.settings.empty()) AddMissingSettings(settings.values, ReadSettings(arguments.settings));
    if (!launch.settings.empty()) AddMissingSettings(settings.values, Json::Parse(launch.settings));
    for (const std::string& folder : settings.contentFolders) {
        const std::string defaults = Path::Join(folder, "settings.json");
        if (Files::Exists(defaults)) AddMissingSettings(settings.values, ReadSettings(defaults));
    }
    CheckSettings(settings, program.requiredSettings);
    return settings;
}

/// The last of the signals below that has come, and not been seen yet; 0 for none.
std::atomic<int> pendingSignal{0};
/// Whether any has come.
std::atomic<bool> isSignalled{false};

extern "C" void NoteSignal(int number) {
    pendingSignal.store(number);
    isSignalled.store(true);
}

/// Makes the signals by which a system or the hub ends a program (SIGTERM, SIGINT, SIGHUP) a quit like any other, so
/// that the quit handlers run and write what waits, and the exit code says how that went. Made before the application,
/// and its handlers kept until the program has exited, so that a signal that comes while it finishes (a second
/// SIGTERM) is noted and ends nothing early. From the first signal on, the ending sign of this program is touched four
/// times a second, so that a hub that ends it gives it the time that it needs.
class QuitSignals {
public:
    explicit QuitSignals(std::string endingSign) : _endingSign(std::move(endingSign)) {
        struct sigaction action{};
        action.sa_handler = NoteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t index = 0; index < Signals.size(); ++index) {
            sigaction(Signals[index], &action, nullptr);
        }
        _beating = std::jthread([this](const std::stop_token& stop) { Beat(stop); });
    }

    QuitSignals(const QuitSignals&) = delete;

    /// The handlers stay: from here the program only returns from `main` and exits, which under the sanitizers takes
    /// a while of its own, and a signal that came then would still end it by the signal.
    ~QuitSignals() {
        _beating.request_stop();
        _beating.join();
    }

private:
    static constexpr std::array Signals{SIGTERM, SIGINT, SIGHUP};

    void Beat(const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any woken;
        bool hasBeaten = false;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            woken.wait_for(lock, stop, std::chrono::milliseconds(250), [] { return false; });
            if (stop.stop_requested() || !isSignalled.load() || _endingSign.empty()) continue;
            try {
                if (!hasBeaten) Files::CreateFolder(Path::Parent(_endingSign));
                hasBeaten = true;
            } catch (const FileError&) {
                continue; // a sign that cannot be given leaves the hub's shortest grace
            }
            const int file = open(_endingSign.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
            if (file >= 0) {
                futimens(file, nullptr);
                close(file);
            }
        }
        if (hasBeaten) unlink(_endingSign.c_str());
    }

    std::string _endingSign;
    std::jthread _beating;
};

/// Looks at the signals once a frame, on the main thread; what came before the first frame is a quit at the first.
class SignalPoll : public Tracked {
public:
    SignalPoll() { App().On(Phase::Input).Add(this, &SignalPoll::Poll); }

private:
    void Poll() {
        const int number = pendingSignal.exchange(0);
        if (number == 0) return;
        const char* name = sigabbrev_np(number);
        Log::Info(name ? fmt::format("Quitting on SIG{}", name) : "Quitting on a signal");
        App().RequestQuit();
    }
};

void PublishMachineId() {
    if (const auto variable = LoadAsset<StringVariable>("MachineID")) {
        variable->SetValue(Security::IdentifierManager::Machine());
    }
}

int RunWith(const Program& program, const Arguments& arguments) {
    const auto launch = Devices::LaunchInfo::OfThisProcess().value_or(
        Devices::LaunchInfo{std::filesystem::absolute(arguments.device), program.identifier});
    // Before the device, whose end waits for the programs that it has launched.
    const QuitSignals quitSignals(Path::IsSafeName(launch.packageId) ? launch.EndingSign() : "");
    Settings settings = MakeSettings(program, arguments, launch);

    const std::string tourFolder = Variable("ZELVO_TOUR");
    if (tourFolder.empty() && !Windowing::Window::HasDisplay()) throw std::runtime_error("there is no display");

    const auto device = std::make_shared<Devices::DesktopDevice>(launch.rootFolder, launch.packageId, settings.version);
    device->Script().isBusinessHeadset = arguments.headset == "picobusiness";
    // A program that it launches gets the addresses of the servers, and none of the secrets.
    if (const Json* servers = settings.Find("servers"))
        device->ShareSettings(Json::Object({{"servers", *servers}}).Dump());
    Application application(std::move(settings), device);
    device->Packages().limits = Utils::Limits::Packages();
    application.Types().AfterFirstScene(PublishMachineId);
    for (const auto registerTypes : program.libraries) registerTypes(application.Types());

    const SignalPoll signalPoll;
    std::optional<Windowing::Window> window;
    if (Windowing::Window::HasDisplay()) window.emplace(program.title);
    std::optional<Tour> tour;
    if (!tourFolder.empty()) tour.emplace(tourFolder, program.name);

    application.Start(program.firstScene);
    const int exitCode = application.Run();
    if (tour) tour->RequireFinished();
    return exitCode;
}

} // namespace

int Run(const Program& program, int argc, char** argv) try {
    Arguments arguments;
    CLI::App line(program.description, program.name);
    DescribeOptions(line, arguments);
    CLI11_PARSE(line, argc, argv);
    return RunWith(program, arguments);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.name, error.what());
    return 1;
}

} // namespace Zelvo::Shell
