/*
 * Plays the hub's login, library and sign-out over and over in the test's own process, and
 * compares what the process holds after the first round with what it holds after the last. The
 * constructor fills the worker pool and starts the scene, and each round leaves the login form
 * showing so that the next can begin there. A count covers the census, threads and open
 * descriptors, and is taken only between rounds, since the sandbox is down while it runs.
 */
#include "base/ScopeExit.h"
#include "device/desktop/DesktopDevice.h"
#include "e2e/EndToEndTest.h"
#include "engine/scene/application/Census.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/events/UiDriver.h"
#include "faults/stories/Form.h"
#include "hub/RegisterTypes.h"
#include "records/RegisterTypes.h"
#include "services/security/Cryptographer.h"
#include "shell/SettingsFiles.h"
#include "state/variables/StringVariable.h"

#include <filesystem>

namespace Zelvo::Testing {
namespace {

/// The hub's own scene, in this process so that what it holds can be counted.
struct Soak : EndToEndTest {
    Soak() {
        app.Device().Script().isBusinessHeadset = true;
        app.GetAsset<StringVariable>("MachineID")->SetValue(Security::IdentifierManager::Machine());
        StartEveryWorker();
        App().Start("Hub");
    }

    void Configure(Settings& settings) const {
        settings.identifier = "com.Zelvo.ZelvoPlatform";
        settings.productName = "ZelvoPlatform";
        settings.version = "1.0.0";
        settings.contentFolders = {Built("share/zelvo/hub"), Built("share/zelvo/theme"), Built("share/zelvo/records")};
        settings.streamingAssetsFolder = Built("share/zelvo/hub/streaming");
        settings.values = sandbox.ClientSettings();
        settings.values.Set("device", Json::Object({{"headset", headset}}));
        Shell::AddMissingSettings(settings.values, Shell::ReadSettings(Built("share/zelvo/theme/settings.json")));
    }

    /// The pool grows to its limit as chance has it, which is no leak.
    void StartEveryWorker() {
        // Shared with the jobs, as one of them may still read the flag after this method has
        // returned.
        const auto release = std::make_shared<std::atomic<bool>>();
        // Each job blocks its worker until the flag turns true, so no worker becomes idle and
        // takes a second job in the meantime.
        for (int i = 0; i < 64; ++i) App().Workers().Post([release] { release->wait(false); });
        *release = true;
        // Wakes the jobs that already wait. One that starts later finds the flag true and does not
        // wait at all.
        release->notify_all();
    }

    // Hands the path back so that the wait can stand inside the call that uses it. A failed wait
    // is recorded, but the round goes on.
    const char* Reached(const char* path) {
        EXPECT_TRUE(app.Await([&] { return UiDriver::CanReach(UiDriver::Find(path)); })) << path;
        return path;
    }

    // The picture has to be found first: a page without any images would have no placeholders
    // either, and would pass too early.
    static bool ShowsEveryPicture() {
        const auto placeholder = LoadAsset<Sprite>("Sprites/NoPicture");
        return UiDriver::Find("Picture") &&
               std::ranges::count(FindComponents<Image>(), placeholder, &Image::OverrideSprite) == 0;
    }

    /// One routine runs for as long as the hub does.
    bool IsAtRest() const { return census.Take()["objects: promise_type"] <= 1; }

    void PlayRound() {
        UiDriver::Fill(Reached("Form/Email"), Demo::Email);
        UiDriver::Fill(Reached("Form/Password"), Demo::Password);
        UiDriver::Click(Reached("SubmitEmail"));
        UiDriver::Click(Reached("Grid/Add"));
        UiDriver::Click(Reached("Tabs/Platform"));
        EXPECT_TRUE(app.Await(ShowsEveryPicture));
        UiDriver::Click(Reached("Tabs/Library"));
        const Ref<SceneObject> ofThisScene = app.Find("Logout");
        UiDriver::Click(Reached("Header/SignOut"));
        EXPECT_TRUE(app.Await([&] { return !ofThisScene; }));
        Reached("Form/Email");
        EXPECT_TRUE(app.Await([&] { return IsAtRest(); }));
    }

    /// The sandbox is stopped meanwhile, as its threads and sockets are this process's too.
    Census::Counts Count() {
        sandbox.Stop();
        const ScopeExit restart([&] { sandbox.Start(); });
        Census::Counts counts = census.Take();
        counts["threads"] = std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"));
        // The iterator's own descriptor is listed too, equally in both counts. An entry that
        // vanishes meanwhile gives an empty target and counts as a file handle instead of
        // throwing.
        for (const auto& handle : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code closedMeanwhile;
            ++counts[read_symlink(handle, closedMeanwhile).native().starts_with("socket:") ? "sockets"
                                                                                           : "file handles"];
        }
        return counts;
    }

    Census census;
    TestApp app{{Hub::RegisterTypes, Records::RegisterTypes}, [this](Settings& settings) { Configure(settings); }};
};

TEST_F(Soak, RoundsOfLoginLibraryAndLogoutLeaveNothingBehind) {
    // What the first round loads and keeps is part of the baseline, so only growth after it fails
    // the test.
    PlayRound();
    Census::Counts first = Count();
    const int rounds = IsLongForm() ? 100 : 4;
    for (int round = 1; round < rounds && !HasFailure(); ++round) PlayRound();
    Census::Counts last = Count();

    // Connections are kept for reuse, as many as have happened to be needed at once.
    EXPECT_LE(last["sockets"], first["sockets"] + 8);
    // Sums by the part before the colon, for the printout only: "objects: promise_type" goes under
    // "objects".
    std::map<std::string, int> totals;
    for (const auto& [what, count] : last) totals[Split(what, ":")[0]] += count;
    for (const auto& [what, count] : totals) fmt::print("{} {} after {} rounds\n", count, what, rounds);
    // The sockets had their tolerance above, so they are made equal here. Everything else must
    // match exactly, and a missing or lower count fails too.
    first["sockets"] = last["sockets"];
    EXPECT_THAT(last, testing::ContainerEq(first));
}

} // namespace
} // namespace Zelvo::Testing
