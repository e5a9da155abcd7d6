/*
 * Measures whether asking for a download holds up the frame loop: the server stalls on HEAD,
 * though it has an answer for GET, and the longest frame until the load is done may take 14 ms.
 */
#include "StalledServer.h"

#include "engine/net/WebClient.h"
#include "hub/downloads/FileLoader.h"
#include "sandbox/server/LoopbackServer.h"

namespace Zelvo::Bench {

void MeasureStalledSize(Report& report) {
    BenchApp app;
    Servers::LoopbackServer server;
    server.Route("GET /package", Servers::Response{.body = "a package"});
    server.Inject("HEAD /package", Servers::Fault::Stall());

    // The first frame is the one in which the download is asked for.
    std::optional<Async<std::string>> load;
    double longestFrame = Time(
        [&] {
            load = Hub::FileLoader().Load(server.Url("/package"), app.folder.Path(), "package.apk");
            App().Step(0.01f);
        },
        1);
    while (!load->IsDone()) {
        App().GetMailbox()->WaitFor(std::chrono::milliseconds(10));
        // Only the step is timed, as the wait before it may itself take 10 ms.
        longestFrame = std::max(longestFrame, Time([] { App().Step(0.01f); }, 1));
    }
    report.AtMost("Longest frame while a HEAD hangs", longestFrame * 1000, 14, "ms");
}

} // namespace Zelvo::Bench
