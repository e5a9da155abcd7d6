#include "device/desktop/DesktopDevice.h"
#include "e2e/EndToEndTest.h"
#include "support/PlantedFiles.h"

#include <thread>

namespace Zelvo::Testing {
namespace {

using namespace std::chrono_literals;

/// The real programs, on a device where another program has planted a pipe or a link in place of a shared file.
struct PlantedFiles : EndToEndTest {
    PlantedFiles() { environment.push_back("ZELVO_LOG=1"); }

    /// As Run, but a program that has not ended after `patience` is killed, and the outcome is none.
    std::optional<Outcome> RunWithin(const std::string& program, std::vector<std::string> arguments,
                                     std::chrono::seconds patience = 120s) const {
        const std::string output = folder / "output.txt";
        arguments.insert(arguments.begin(), {"-c", R"(exec "$@" >"$0" 2>&1)", output, Built("bin/" + program)});
        const Devices::ChildProcess process({"sh", std::move(arguments), {}, environment});
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!process.HasExited()) {
            if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(50ms);
        }
        return Outcome{process.Wait(), Files::ReadText(output)};
    }

    std::string Shared(std::string_view path) const { return Path::Join(device, "Download", path); }
    /// Kept for longer than a program is waited for, so that one that waits on a pipe is killed first.
    static constexpr std::chrono::seconds Patience = 600s;
};

TEST_F(PlantedFiles, TheHubStartsPastAPipeOrALinkInPlaceOfTheLanguageSettings) {
    const std::string settings = Shared("ZelvoConfig/LauncherSettings.json");
    for (const Planted planted : {Planted::Pipe, Planted::LinkToZero}) {
        SCOPED_TRACE(NameOf(planted));
        const Plant plant(settings, planted, R"({"DefaultLanguage": "es"})", Patience);
        Files::Replace(folder / "zelvo-hub.tour", "see Form/Email\n");
        const auto outcome =
            RunWithin("zelvo-hub", {"--device", device, "--settings", settingsFile, "--headset", headset});
        ASSERT_TRUE(outcome) << "the hub did not get past its start";
        EXPECT_EQ(outcome->exitCode, 0) << outcome->output;
        EXPECT_THAT(outcome->output,
                    HasSubstr("The launcher settings are passed over. Could not read '" + settings + "': it is a "));
    }
}

TEST_F(PlantedFiles, TheSampleRecordsAWholeDrillPastThemAndSetsTheRecordFileAside) {
    const Devices::DesktopDevice hub(device, Demo::PackageIdOf("ZelvoPlatform"));
    const std::string sessions = Shared("ZelvoAnalytics/Sample/OfflineSession.json");
    const Plant settings(Shared("ZelvoConfig/LauncherSettings.json"), Planted::Pipe, "{}", Patience);
    const Plant records(sessions, Planted::LinkToZero);

    const auto outcome = RunWithin("zelvo-sample", {"--device", device});
    ASSERT_TRUE(outcome) << "the drill did not come to its end";
    ASSERT_EQ(outcome->exitCode, 0) << outcome->output;
    EXPECT_THAT(outcome->output, HasSubstr("Set aside file: " + sessions + ". It is a link, which is not followed."));
    EXPECT_EQ(Json::Parse(Files::ReadSharedText(sessions)).Items().size(), 1U);
    EXPECT_THAT(PlantedIn(Path::Parent(sessions)), ElementsAre(testing::StartsWith(sessions + ".corrupt-")));
}

} // namespace
} // namespace Zelvo::Testing
