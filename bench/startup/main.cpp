// The hub as a process: how soon it can be used, and what it costs while nobody does.

#include "base/files/Files.h"
#include "device/desktop/processes/ChildProcess.h"
#include "sandbox/Sandbox.h"
#include "support/Bench.h"

#include <sys/resource.h>

namespace {

using namespace Zelvo;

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

} // namespace

int main() {
    const Testing::TemporaryFolder folder;
    const Servers::Sandbox sandbox(folder / "sandbox", {});
    Files::Replace(folder / "settings.json", sandbox.ClientSettings().Dump());

    const auto showLogin = [&](int restSeconds) {
        Files::Replace(folder / "zelvo-hub.tour", fmt::format("see ByEmail/Form\nrest {}", restSeconds));
        const Devices::ChildProcess hub(
            {.program = ZELVO_HUB,
             .arguments = {"--device", folder / "device", "--settings", folder / "settings.json"},
             .environment = {"ZELVO_TOUR=" + folder.Path()}});
        if (hub.Wait() != 0) throw std::runtime_error("the hub did not reach its login screen");
    };

    Bench::Report report;
    report.AtMost("Starting the hub, to its login screen and out again", Bench::Time([&] { showLogin(0); }, 3), 1, "s");
    report.AtMost("Its memory", ChildrensUsage().ru_maxrss / 1024.0, 150, "MiB");

    constexpr int IdleSeconds = 10;
    const double idle = ProcessorSeconds([&] { showLogin(IdleSeconds); }) - ProcessorSeconds([&] { showLogin(0); });
    report.AtMost("Its idle login screen", 100 * idle / IdleSeconds, 2, "% of a core");
    return report.ExitCode();
}
