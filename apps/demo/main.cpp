#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Text.h"
#include "demo/Organisation.h"
#include "device/desktop/processes/ChildProcess.h"
#include "sandbox/Sandbox.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <thread>

namespace {

using namespace Zelvo;

/// A path in the build that this program belongs to.
std::string Built(std::string_view path) {
    return Path::Join(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string(), path);
}

/// The demo organisation's servers, and a device for the hub to run on. Both keep their state in one folder.
class Stage {
public:
    explicit Stage(const std::string& folder)
        : _folder(folder),
          _sandbox(Path::Join(folder, "sandbox"),
                   Demo::Organisation(Path::Join(folder, "packages"), Built("bin/zelvo-sample"))) {
        _sandbox.StopRecording();
        fmt::print("The sandbox listens on {}. Log in with\n  e-mail    {}\n  password  {}\nor with the code {}.\n\n",
                   _sandbox.Url(), Demo::Email, Demo::Password, Demo::Code);
        std::fflush(stdout);
    }

    /// Gives the hub's exit code, once it has ended. Its simulations end with it.
    int RunHub(const std::string& headset, const std::string& tourFolder = {}) const {
        const std::string settings = Path::Join(_folder, "settings.json");
        Files::Replace(settings, _sandbox.ClientSettings().Dump(JsonStyle::Indented), Files::Access::OwnerOnly);
        return Devices::ChildProcess({.program = Built("bin/zelvo-hub"),
                                      .arguments = {"--device", Path::Join(_folder, "device"), "--headset", headset},
                                      .environment = {"ZELVO_SETTINGS=" + settings, "ZELVO_TOUR=" + tourFolder}})
            .Wait();
    }

    /// Serves the catalogue with every simulation at this version.
    void Publish(const std::string& version) {
        _sandbox.SetContent(Demo::Organisation(Path::Join(_folder, "packages"), Built("bin/zelvo-sample"), version));
    }

    /// Holds the packages back after their first bytes, until the file exists or a minute has passed.
    [[nodiscard]] std::jthread HoldPackagesUntil(std::string file) {
        _sandbox.Inject("GET " + Servers::Paths::Packages + "**", Servers::Fault::StallAfter(100));
        return std::jthread([this, file = std::move(file)](const std::stop_token& stop) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!stop.stop_requested() && !Files::Exists(file) && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            _sandbox.ClearFaults();
        });
    }

    std::vector<std::string> UploadedBundles() const {
        std::vector<std::string> bundles;
        for (const auto environment : {Servers::Environment::Development, Servers::Environment::Production}) {
            const std::string container = _sandbox.ContainerFolder(environment);
            if (Files::FolderExists(container)) std::ranges::move(Files::List(container), std::back_inserter(bundles));
        }
        return bundles;
    }

private:
    std::string _folder;
    Servers::Sandbox _sandbox;
};

void CopyInto(const std::string& folder, const std::vector<std::string>& files) {
    for (const std::string& file : files) Files::Copy(file, Path::Join(folder, Path::FileName(file)));
}

/// Starts from an empty `folder`, and so on a new device. Throws unless the whole road was walked.
void Tour(const std::string& folder, const std::string& headset) {
    Files::DeleteFolder(folder);
    Files::CreateFolder(folder);
    CopyInto(folder, Files::List(Built("share/zelvo/tour"), "*.tour"));
    const auto failure = [&](std::string_view what) {
        return std::runtime_error(fmt::format("{}; see {}", what, folder));
    };

    Stage stage(Path::Join(folder, "work"));
    if (stage.RunHub(headset, folder) != 0) throw failure("the hub's tour failed");
    if (!Files::Exists(Path::Join(folder, "zelvo-sample.passed"))) throw failure("the simulation's tour failed");
    const std::vector<std::string> bundles = stage.UploadedBundles();
    if (bundles.empty()) throw failure("no records were uploaded");
    CopyInto(folder, bundles);

    // The paths around a download, an update and an uninstall, once in each language. The current one cannot be
    // chosen, so English, which the first walk kept, comes last.
    const std::string again = Path::Join(folder, "again");
    Files::CreateFolder(again);
    const std::string script = Files::ReadText(Path::Join(folder, "zelvo-hub-again.tour"));
    int minor = 0;
    for (const auto& [code, name] : {std::pair{"es", "Español"}, {"ar", "العربية"}, {"en", "English"}}) {
        stage.Publish(fmt::format("1.{}.0", ++minor));
        Files::Replace(Path::Join(again, "zelvo-hub.tour"),
                       ReplaceAll(ReplaceAll(script, "LANGUAGE", name), "LANG", code));
        const std::jthread release =
            stage.HoldPackagesUntil(Path::Join(again, std::string(code) + "-10-download-followed.png"));
        if (stage.RunHub(headset, again) != 0) throw failure(fmt::format("the hub's second tour failed in {}", name));
    }
    fmt::print("\nThe screenshots and the uploaded bundle, {}, are in {}, and those of the second tour in {}\n",
               Path::FileName(bundles[0]), folder, again);
}

} // namespace

int main(int argc, char** argv) try {
    std::string folder = Built("demo"), headset = "picobusiness";
    bool isTour = false;
    CLI::App line("Runs the hub against a sandbox that serves a made-up organisation.");
    line.set_version_flag("--version", ZELVO_VERSION);
    line.add_flag("--tour", isTour, "Walk from the login to the uploaded records unattended, on a new device");
    line.add_option("--folder", folder, "Where to keep the device, the sandbox's data and the last tour")
        ->type_name("DIR")
        ->capture_default_str();
    line.add_option("--headset", headset, "The kind of headset to play")->type_name("KIND")->capture_default_str();
    CLI11_PARSE(line, argc, argv);

    folder = std::filesystem::absolute(folder);
    if (!isTour) return Stage(folder).RunHub(headset);
    Tour(Path::Join(folder, "tour"), headset);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zelvo-demo: {}\n", error.what());
    return 1;
}
