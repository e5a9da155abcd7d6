/*
 * Runs the hub's benches in turn, gathers their figures in one Report and returns its verdict as
 * the exit code. Two of them are defined here: one sets a download of 1 GiB against curl's, the
 * other times the library from the catalogue's answer to the laid-out grid at three sizes. A check
 * that fails by throwing is caught nowhere here, so it ends the run before the remaining benches.
 */
#include "Library.h"
#include "Pictures.h"
#include "StalledServer.h"
#include "hub/RegisterTypes.h"
#include "hub/catalogue/AppInfoDataGetter.h"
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
    // A download cut short would look fast, so its size is checked before its time counts.
    if (Files::Size(load.Result()) != PackageBytes) throw std::runtime_error("The download is not whole.");
    return longestFrame;
}

void MeasureDownload(Report& report) {
    BenchApp app;
    const std::string source = app.folder.Write("source", ""), target = app.folder / "package.apk";
    // Growing the empty file fills it with zeros without the bench having to hold or write 1 GiB
    // itself.
    std::filesystem::resize_file(source, PackageBytes);
    Servers::LoopbackServer server;
    server.Route("GET /package", Servers::Response{.file = source});
    const std::string url = server.Url("/package");

    // The loader's file is on the disk when it reports, so curl's has to get there too; curl alone shows what that
    // costs.
    const std::string alone = fmt::format("curl -sf --noproxy '*' -o '{}' {}", target, url);
    // With && a failed curl skips the sync and its error reaches the exit status, where a
    // successful sync would otherwise hide it.
    const std::string synced = fmt::format("{0} && sync '{1}'", alone, target);
    const auto curl = [&] {
        if (std::system(synced.c_str()) != 0) throw std::runtime_error("curl failed.");
    };
    const auto curlAlone = [&] {
        if (std::system(alone.c_str()) != 0) throw std::runtime_error("curl failed.");
    };
    double longestFrame = 0;
    // Keeps the worst frame of every run, that of the memory measurement included.
    const auto load = [&] { longestFrame = std::max(longestFrame, DownloadWhileStepping(url, app.folder.Path())); };
    const auto clear = [&] { Files::Delete(target); };

    const double growth = static_cast<double>(PeakGrowth(load)) / MiB;
    // The memory run has left a package behind, and each round leaves another; clear is passed
    // along so that no download starts with an old file in place.
    const double curlSeconds = Time(curl, Rounds, clear), curlAloneSeconds = Time(curlAlone, Rounds, clear);
    const double loadSeconds = Time(load, Rounds, clear);
    // When curl and sync take 2 s, for instance, the loader may take 1.6 s.
    report.AtMostTimes("Downloading 1 GiB, against curl and sync", loadSeconds, curlSeconds, 0.8);
    report.Against("Downloading 1 GiB, against curl alone, not yet on the disk", loadSeconds, curlAloneSeconds);
    report.AtMost("Memory taken by that download", growth, 6, "MiB");
    report.AtMost("Longest frame during it", longestFrame * 1000, 5, "ms");
}

// The entries have no images, so no picture downloads slip into the timing.
std::string CatalogueAnswer(int applications) {
    std::vector<Hub::AppInfo> entries;
    for (int i = 0; i < applications; ++i) {
        const std::string name = fmt::format("App{}", i);
        Hub::Versions versions{"https://packages/"};
        for (const char* platform : {"windows", "quest", "pico"}) {
            versions.variants.push_back({platform, "release", "published", "1.0", "com.zelvo." + name, name + ".apk"});
        }
        entries.push_back(
            {.Visible = true, .AppName = name, .AppNameToDisplay = name, .Versions = ToJson(versions).Dump()});
    }
    return ToJson(entries).Dump();
}

/// From the server's answer to the end of the frame that lays the buttons out.
Beside TimeLibrary(int applications) {
    BenchApp app;
    WriteLibrary(app);

    const std::string answer = CatalogueAnswer(applications);
    const auto show = [&] {
        const auto catalogue = LoadAsset<Hub::AppInfoDataObject>("Catalogue");
        catalogue->SetAppInfoData(Hub::ParseAppInfoList(answer));
        // Filtered before Loaded() sets off the buttons. Every entry is Visible, so none is
        // dropped and the count below must match exactly.
        LoadAsset<Hub::IAppInfoDataFilter>("Visible")->Filter(catalogue);
        catalogue->Loaded();
        // One step has to be enough: buttons spread over several frames would fail the check that
        // follows.
        App().Step(0.01f);
        if (SceneObject::Find("Library/Grid")->GetTransform().ChildCount() != applications) {
            throw std::runtime_error("The library is not whole.");
        }
    };
    // Loading the scene anew drops the buttons of the last run, so that each run fills an empty
    // grid.
    const auto reload = [] {
        App().Scenes().LoadNow("Library", LoadMode::Single);
        App().Step(0.01f);
    };
    reload();
    // ShapeOf runs show itself, which is why the scene is loaded just before. The walk made from
    // that shape is the baseline, so that the cost of reaching more memory is not taken for a
    // slower algorithm.
    MemoryWalk walk(applications, ShapeOf(applications, show), MemoryWalk::Order::Taken);
    return TimeBeside(show, std::ref(walk), 7, reload);
}

void MeasureLibrary(Report& report) {
    report.Grows("A library of 100, 1,000 and 10,000 applications",
                 {TimeLibrary(100), TimeLibrary(1000), TimeLibrary(10'000)}, ScalingLimit);
}

} // namespace
} // namespace Zelvo::Bench

int main() {
    Zelvo::Bench::Report report;
    Zelvo::Bench::MeasureDownload(report);
    Zelvo::Bench::MeasureLibrary(report);
    Zelvo::Bench::MeasureStalledSize(report);
    Zelvo::Bench::MeasurePictures(report);
    return report.ExitCode();
}
