/*
 * Measures how far memory grows while the library's grid goes from empty to seven large pictures,
 * served over loopback. The catalogue goes through JSON and the hub's own parser into the
 * Catalogue asset, and Loaded() then sets off the buttons and their downloads. Frames are stepped
 * until each picture shows, and the peak over that whole stretch is held against a limit.
 */
#include "Pictures.h"

#include "Library.h"
#include "engine/ui/drawing/Image.h"
#include "hub/RegisterTypes.h"
#include "hub/catalogue/AppInfoDataObject.h"
#include "sandbox/server/LoopbackServer.h"
#include "support/BlankPng.h"

namespace Zelvo::Bench {
namespace {

constexpr std::int64_t MiB = 1 << 20;
constexpr int Pictures = 7;

/// Entries for Pico whose thumbnails are on the server.
std::string Catalogue(const Servers::LoopbackServer& server) {
    std::vector<Hub::AppInfo> entries;
    for (int i = 0; i < Pictures; ++i) {
        const std::string name = fmt::format("App{}", i);
        const Hub::Versions versions{"https://packages/",
                                     {{"pico", "release", "published", "1.0", "com.zelvo." + name, name + ".apk"}}};
        // Each entry gets a URL of its own, such as /pictures/App0/thumbnail.png, which the
        // wildcard of the server's one route matches.
        Hub::ImageModel images{server.Url("/pictures/" + name + "/"), {}};
        images.Images["platform"] = "thumbnail.png";
        entries.push_back(
            {.Visible = true, .AppName = name, .Versions = ToJson(versions).Dump(), .Images = ToJson(images).Dump()});
    }
    return ToJson(entries).Dump();
}

// Gives 0 while the grid has no buttons, so the caller need not wait for those separately. Each
// child must have an Image, as the Button template gives it.
int PicturesShown() {
    int shown = 0;
    for (const Ref<Transform>& button : SceneObject::Find("Library/Grid")->GetTransform().Children()) {
        if (button->Owner().GetComponent<Image>()->OverrideSprite()) ++shown;
    }
    return shown;
}

} // namespace

void MeasurePictures(Report& report) {
    BenchApp app;
    WriteLibrary(app);

    Servers::LoopbackServer server;
    server.Route("GET /pictures/*/thumbnail.png", Servers::Response{.body = Testing::BlankPng(8192, 8192)});
    const std::string answer = Catalogue(server);
    App().Scenes().LoadNow("Library", LoadMode::Single);
    App().Step(0.01f);

    const auto show = [&] {
        const auto catalogue = LoadAsset<Hub::AppInfoDataObject>("Catalogue");
        catalogue->SetAppInfoData(Hub::ParseAppInfoList(answer));
        catalogue->Loaded();
        const auto started = std::chrono::steady_clock::now();
        while (PicturesShown() < Pictures) {
            // A picture that fails to load would otherwise keep this loop going for ever.
            if (std::chrono::steady_clock::now() - started > std::chrono::minutes(2)) {
                throw std::runtime_error("The pictures did not all show.");
            }
            App().GetMailbox()->WaitFor(std::chrono::milliseconds(10));
            App().Step(0.01f);
        }
    };
    // Their pixels, shrunk to 2048 x 2048, are 112 MiB; the rest is what is in flight while they come.
    const double growth = static_cast<double>(PeakGrowth(show)) / MiB;
    // At four bytes a pixel one picture of full size takes 256 MiB, so the limit is broken if even
    // one is held unshrunk.
    report.AtMost("Memory taken by 7 pictures of 8192 x 8192 in the library", growth, 192, "MiB");
}

} // namespace Zelvo::Bench
