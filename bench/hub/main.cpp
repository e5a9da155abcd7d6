#include "hub/downloads/FileLoader.h"
#include "sandbox/server/LoopbackServer.h"
#include "support/Bench.h"

#include <cstdlib>

namespace Zelvo::Bench {
namespace {

constexpr std::int64_t MiB = 1 << 20;
constexpr std::int64_t PackageBytes = 1024 * MiB;
constexpr int Rounds = 3;

/// Downloads while stepping frames, and gives the longest that any of them took, in seconds.
double DownloadWhileStepping(const std::string& url, const std::string& folder) {
    const Async<std::string> load = Hub::FileLoader([](float) {}).Load(url, folder, "package.apk");
    double longestFrame = 0;
    while (!load.IsDone()) {
        App().GetMailbox()->WaitFor(std::chrono::milliseconds(10));
        longestFrame = std::max(longestFrame, Time([] { App().Step(0.01f); }, 1));
    }
    if (Files::Size(load.Result()) != PackageBytes) throw std::runtime_error("The download is not whole.");
    return longestFrame;
}

void MeasureDownload(Report& report) {
    BenchApp app;
    const std::string source = app.folder.Write("source", ""), target = app.folder / "package.apk";
    std::filesystem::resize_file(source, PackageBytes);
    Servers::LoopbackServer server;
    server.Route("GET /package", Servers::Response{.file = source});
    const std::string url = server.Url("/package");

    // The loader's file is on the disk when it reports, so curl's has to get there too.
    const std::string command = fmt::format("curl -sf --noproxy '*' -o '{0}' {1} && sync '{0}'", target, url);
    const auto curl = [&] {
        if (std::system(command.c_str()) != 0) throw std::runtime_error("curl failed.");
    };
    double longestFrame = 0;
    const auto load = [&] { longestFrame = std::max(longestFrame, DownloadWhileStepping(url, app.folder.Path())); };
    const auto clear = [&] { Files::Delete(target); };

    const double growth = static_cast<double>(PeakGrowth(load)) / MiB;
    const double curlSeconds = Time(curl, Rounds, clear);
    report.AtMostTimes("Downloading 1 GiB, against curl", Time(load, Rounds, clear), curlSeconds, 1 / 0.9);
    report.AtMost("Memory taken by that download", growth, 16, "MiB");
    report.AtMost("Longest frame during it", longestFrame * 1000, 14, "ms");
}

} // namespace
} // namespace Zelvo::Bench

int main() {
    Zelvo::Bench::Report report;
    Zelvo::Bench::MeasureDownload(report);
    return report.ExitCode();
}
