/*
 * Starts the built programs as child processes and judges them by exit code, output and the files
 * they leave. The constructor writes the sandbox's settings to a file, and `Walks` writes a tour
 * into the folder that `ZELVO_TOUR` names, then runs the hub on both. The device is a folder that
 * outlives a run, so a later walk in the same test finds what an earlier one left there.
 */
#pragma once

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "demo/Organisation.h"
#include "device/desktop/processes/ChildProcess.h"
#include "sandbox/Sandbox.h"
#include "support/Testing.h"

namespace Zelvo::Testing {

/// The real programs, as processes on one device, beside a sandbox with the demo organisation.
struct EndToEndTest : testing::Test {
    /// What a program did.
    struct Outcome {
        // For a program ended by a signal this is 128 plus the signal's number.
        int exitCode;
        std::string output;
    };

    // Pieces of tours; see shell/Tour.h.
    const std::string LogIn = fmt::format(
        "fill Form/Email {}\nfill Form/Password {}\nclick SubmitEmail\nsee Grid/Add\n", Demo::Email, Demo::Password);
    // `Install` is built from this text, and members are initialised in the order of their
    // declaration, so this one has to come first.
    const std::string OpenDetails = "click Tabs/Platform\nclick \"Fire safety\"\n";
    const std::string Install = OpenDetails + "click About/Download\nsee About/Start\n";
    const std::string AwaitUpload = "logged File successfully uploaded\nlogged All uploads finished\n";

    EndToEndTest() {
        Files::Replace(settingsFile, sandbox.ClientSettings().Dump());
        Files::Copy(Built("share/zelvo/tour/zelvo-sample.tour"), folder / "zelvo-sample.tour");
    }

    static std::string Built(std::string_view path) { return Path::Join(ZELVO_BUILD_FOLDER, path); }

    Servers::Content Organisation(const std::string& version = "1.0.0") const {
        return Demo::Organisation(folder / "packages", Built("bin/zelvo-sample"), version);
    }

    Outcome Run(const std::string& program, std::vector<std::string> arguments) const {
        const std::string output = folder / "output.txt";
        // `Wait` comes before the reading, so the output is complete. The file has one fixed name
        // and is overwritten by the next run.
        const int exitCode = Start(program, std::move(arguments), output).Wait();
        return {exitCode, Files::ReadText(output)};
    }

    /// The program on its way, with what it prints going to the file `output`.
    Devices::ChildProcess Start(const std::string& program, std::vector<std::string> arguments,
                                const std::string& output) const {
        // After `-c` and the script, the shell takes the next argument as `$0`, here the output
        // file, and the rest as `$@`, the program with its arguments. `exec` puts the program in
        // the shell's place, so exit code and signals are the program's own.
        arguments.insert(arguments.begin(), {"-c", R"(exec "$@" >"$0" 2>&1)", output, Built("bin/" + program)});
        return Devices::ChildProcess({"sh", std::move(arguments), {}, environment});
    }

    /// One run of the hub, from its start to the tour's end.
    testing::AssertionResult Walks(const std::string& tour) const {
        Files::Replace(folder / "zelvo-hub.tour", tour);
        const Outcome outcome =
            Run("zelvo-hub", {"--device", device, "--settings", settingsFile, "--headset", headset});
        return testing::AssertionResult(outcome.exitCode == 0) << outcome.output;
    }

    std::vector<std::string> OnDevice(std::string_view pattern) const { return Files::ListRecursive(device, pattern); }

    std::vector<std::string> UploadedBundles() const {
        const std::string container = sandbox.ContainerFolder(Servers::Environment::Production);
        // Before the first upload the container's folder may not exist, which counts as no
        // bundles.
        return Files::FolderExists(container) ? Files::List(container) : std::vector<std::string>();
    }

    // The members below are built from this folder, so it must be declared before them. It is also
    // destroyed last, after the sandbox that works inside it.
    TemporaryFolder folder;
    const std::string device = folder / "device", settingsFile = folder / "settings.json";
    Servers::Content content = Organisation();
    Servers::Sandbox sandbox{folder / "sandbox", content};
    std::string headset = "picobusiness";
    // These entries leave the hub without a display. A test that needs one erases `DISPLAY=` by
    // this exact text.
    std::vector<std::string> environment{"ZELVO_TOUR=" + folder.Path(),
                                         "ZELVO_SETTINGS=", "DISPLAY=", "WAYLAND_DISPLAY="};
};

} // namespace Zelvo::Testing
