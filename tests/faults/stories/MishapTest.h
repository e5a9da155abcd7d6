#pragma once

#include "device/desktop/DesktopDevice.h"
#include "e2e/EndToEndTest.h"
#include "faults/stories/Form.h"

#include <csignal>
#include <thread>

namespace Zelvo::Testing {

/// What a fuse does to one run of a program; see programs/Fuse.cpp. By default, nothing.
struct Mishap {
    int blowsAt = -1;
    bool kills = false;
    int afterMicroseconds = 0;
    int lasts = 1;             ///< How many operations fail, from that one on; -1 for all.
    std::string error = "EIO"; ///< Or ENOSPC, EROFS.
};

/// The real programs, to which mishaps happen.
struct MishapTest : EndToEndTest {
    using Texts = std::vector<std::string>;

    /// A walk through a program, and the parts of paths by which the file operations that matter in it are known.
    struct Errand {
        std::string program, tour;
        Texts watches;
        int operations = 0; ///< How many it took when it last ran to its end.
    };

    /// One simulation is enough, and the hub starts sooner.
    MishapTest() {
        std::erase_if(content.catalogue,
                      [](const auto& entry) { return entry.isVisible && entry.name != "FireSafety"; });
        sandbox.SetContent(content);
    }

    /// Gives whether the program was killed. It may end in no other bad way.
    bool Suffers(Errand& errand, const Mishap& mishap = {}) {
        return Undergoes(errand, mishap).exitCode == 128 + SIGKILL;
    }

    /// The same, with how it ended. One that the disk failed may have said so, and exited with 1.
    Outcome Undergoes(Errand& errand, const Mishap& mishap = {}) {
        const Json plan = Json::Object({{"watches", ToJson(errand.watches)},
                                        {"blowsAt", mishap.blowsAt},
                                        {"kills", mishap.kills},
                                        {"afterMicroseconds", mishap.afterMicroseconds},
                                        {"lasts", mishap.lasts},
                                        {"error", mishap.error}});
        Files::Replace(folder / fmt::format("zelvo-{}.tour", errand.program), errand.tour);
        // With the log on the output, where a program that exits with 1 says why.
        environment.push_back("ZELVO_FUSE=" + plan.Dump());
        environment.push_back("ZELVO_LOG=1");
        const auto [exitCode, output] =
            Run("fused-" + errand.program, {"--device", device, "--settings", settingsFile});
        environment.resize(environment.size() - 2);

        const Texts lines = Split(output, "\n");
        const auto blown = std::ranges::find_if(lines, [](const auto& line) { return line.starts_with("fuse blows"); });
        lastMishap = fmt::format("seed {}, {}, {}", FaultSeed(), plan.Dump(), blown == lines.end() ? "held" : *blown);
        if (mishap.kills && exitCode == 128 + SIGKILL) return {exitCode, output};

        // A tour fails when an exception is logged, which is one way to report a failure of the disk.
        const bool reportsTheDisk =
            exitCode == 1 && std::ranges::any_of(Texts{"Input/output error", "No space left", "Read-only file system",
                                                       "records could not be written to their files"},
                                                 [&](const std::string& text) { return Contains(output, text); });
        EXPECT_TRUE(exitCode == 0 || reportsTheDisk) << lastMishap << "\n" << output;
        errand.operations = std::ranges::count_if(lines, [](const auto& line) { return line.starts_with("fuse "); });
        return {exitCode, output};
    }

    /// Runs a program, as the hub runs a simulation, until the output has a line that holds `cue`; then sends it the
    /// signals, `gap` apart, and waits for it to end.
    Outcome Signalled(const std::string& program, const std::string& tour, const std::string& cue,
                      const std::vector<int>& signals, std::chrono::milliseconds gap = {}) {
        return RunUntil(program, tour, cue, [&](const Devices::ChildProcess& child) {
            for (std::size_t index = 0; index < signals.size(); ++index) {
                if (index > 0) std::this_thread::sleep_for(gap);
                kill(child.Id(), signals[index]);
            }
            return child.Wait();
        });
    }

    /// The same, but the program is ended as the hub ends a simulation: with SIGTERM, and a kill once its grace is
    /// over.
    Outcome EndedAsByTheHub(const std::string& program, const std::string& tour, const std::string& cue) {
        return RunUntil(program, tour, cue, [](Devices::ChildProcess& child) { return child.End(); });
    }

    Outcome RunUntil(const std::string& program, const std::string& tour, const std::string& cue,
                     const std::function<int(Devices::ChildProcess&)>& end) {
        Files::Replace(folder / fmt::format("{}.tour", program), tour);
        const std::string output = folder / "output.txt";
        Files::Delete(output);
        std::vector<std::string> variables = environment;
        variables.push_back("ZELVO_LOG=1");
        const std::string id = program == "zelvo-hub" ? "com.Zelvo.ZelvoPlatform" : "com.Zelvo.Sample";
        Devices::ChildProcess child({.program = "sh",
                                     .arguments = {"-c", R"(exec "$@" >"$0" 2>&1)", output, Built("bin/" + program),
                                                   "--device", device, "--settings", settingsFile},
                                     .environment = variables,
                                     .endingSign = Devices::LaunchInfo{device, id}.EndingSign()});
        const auto said = [&] { return Files::Exists(output) && Contains(Files::ReadText(output), cue); };
        for (int wait = 0; wait < 2400 && !said() && !child.HasExited(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(said()) << Files::ReadText(output);
        if (onCue) onCue();
        const int exitCode = end(child);
        return {exitCode, Files::ReadText(output)};
    }

    /// Half of them come between two file operations, and the others in whatever follows one: a sync, a request.
    Mishap RandomKill(const Errand& errand) {
        return {random.Index(errand.operations), true, random.Index(2) * random.Range(1, 20'000)};
    }

    /// Plays rounds until so many of them have killed. A kill can come too late, but not most of the time.
    void UntilKilled(int kills, const std::function<bool()>& round) {
        int rounds = 0;
        for (int killed = 0; killed < kills && !HasFailure(); killed += round()) ASSERT_LT(rounds++, kills * 3 + 10);
        if (!HasFailure()) fmt::print("{} kills in {} runs\n", kills, rounds);
    }

    void SaveDevice() const { Mirror(device, folder / "saved"); }
    void RestoreDevice() const { Mirror(folder / "saved", device); }

    static void Mirror(const std::string& from, const std::string& to) {
        Files::DeleteFolder(to);
        Devices::ChildProcess({"cp", {"-a", from, to}}).Wait();
    }

    std::function<void()> onCue; ///< What happens just before a program that runs until a cue is asked to end.
    Random random{static_cast<std::uint64_t>(FaultSeed())};
    std::string lastMishap;
};

} // namespace Zelvo::Testing
