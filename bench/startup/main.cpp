// The hub as a process: how soon it can be used, and what it costs while nobody does.

#include "base/files/Files.h"
#include "device/desktop/processes/ChildProcess.h"
#include "sandbox/Sandbox.h"
#include "support/Bench.h"
#include "support/VirtualDisplay.h"

#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using namespace Zelvo;

/// The most memory that the running program `id` has held since it started, in MiB; 0 once it has ended. Its own,
/// unlike the children's figure from the system, which also counts the pages of the bench that a fork shares with it
/// until the program starts.
double PeakMiB(int id) {
    std::ifstream status(fmt::format("/proc/{}/status", id));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024; // in kB
    }
    return 0;
}

/// Of the child processes that have ended.
rusage ChildrensUsage() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage;
}

double ProcessorSeconds(const std::function<void()>& runChildren) {
    const auto soFar = [] {
        const rusage usage = ChildrensUsage();
        const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    };
    const double before = soFar();
    runChildren();
    return soFar() - before;
}

/// Starts the hub, and ends it once its login screen has shown for so long.
class HubProcess {
public:
    HubProcess() { Files::Replace(_folder / "settings.json", _sandbox.ClientSettings().Dump()); }

    /// Gives the hub's peak memory, in MiB, as last seen while it ran.
    double ShowLogin(int restSeconds) const {
        Files::Replace(_folder / "zelvo-hub.tour", fmt::format("see ByEmail/Form\nrest {}", restSeconds));
        // Without a display unless one is lent to this process.
        const char* display = std::getenv("DISPLAY");
        const Devices::ChildProcess hub(
            {.program = ZELVO_HUB,
             .arguments = {"--device", _folder / "device", "--settings", _folder / "settings.json"},
             .environment = {"ZELVO_TOUR=" + _folder.Path(), fmt::format("DISPLAY={}", display ? display : "")}});
        double peak = 0;
        while (!hub.HasExited()) {
            peak = std::max(peak, PeakMiB(hub.Id()));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (hub.Wait() != 0) throw std::runtime_error("the hub did not reach its login screen");
        return peak;
    }

private:
    const Testing::TemporaryFolder _folder;
    const Servers::Sandbox _sandbox{_folder / "sandbox", {}};
};

/// Start-up, memory and the idle share of a core, as the hub is now shown.
void Measure(Bench::Report& report, std::string_view shown, double startLimit, double idleLimit) {
    const HubProcess hub;
    double peak = 0;
    const double start = Bench::Time([&] { peak = std::max(peak, hub.ShowLogin(0)); }, 3);
    report.AtMost(fmt::format("The hub {}: start, login screen, end", shown), start, startLimit, "s");
    report.AtMost("Its memory", peak, 64, "MiB");

    constexpr int IdleSeconds = 10;
    const double idle =
        ProcessorSeconds([&] { hub.ShowLogin(IdleSeconds); }) - ProcessorSeconds([&] { hub.ShowLogin(0); });
    report.AtMost("Its idle login screen", 100 * idle / IdleSeconds, idleLimit, "% of a core");
}

} // namespace

int main() {
    Bench::Report report;
    unsetenv("DISPLAY");
    Measure(report, "without a display", 0.5, 1);
    {
        const Testing::VirtualDisplay display;
        Measure(report, "in a window", 0.5, 2);
    }
    return report.ExitCode();
}
