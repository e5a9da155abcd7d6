#include "device/desktop/DesktopDevice.h"
#include "e2e/EndToEndTest.h"
#include "support/PlantedFiles.h"

#include <sys/resource.h>

#include <filesystem>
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

// The hub's own files are read within what they can hold: 2 GiB in place of its preferences and of its store of
// logins cost the hub no more memory on its way to the login than a start without them, and each is set aside, named.
TEST_F(PlantedFiles, TheHubComesToItsLoginPastOwnFilesFarLargerThanTheyCanBe) {
    const std::string data = Path::Join(device, "Android/data", Demo::PackageIdOf("ZelvoPlatform"), "files");
    // The store of logins is named by the MD5 of "EmailCredentials".
    const std::string files[] = {data + "/preferences.json", data + "/0748c56995f80bda767519d54c426716"};
    Files::Replace(folder / "zelvo-hub.tour", "see Form/Email\n");
    const auto peakOfARun = [&] {
        const auto outcome =
            RunWithin("zelvo-hub", {"--device", device, "--settings", settingsFile, "--headset", headset});
        EXPECT_TRUE(outcome && outcome->exitCode == 0) << (outcome ? outcome->output : "it did not end");
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return std::pair(std::int64_t{usage.ru_maxrss} << 10, outcome ? outcome->output : "");
    };
    const std::int64_t before = peakOfARun().first;
    for (const std::string& file : files) {
        Files::Replace(file, "");
        std::filesystem::resize_file(file, std::uintmax_t{2} << 30); // sparse: it takes no room
    }
    const auto [peak, output] = peakOfARun();
    EXPECT_LT(peak, before + (std::int64_t{64} << 20))
        << "peaks of " << (before >> 20) << " and " << (peak >> 20) << " MiB";
    for (const std::string& file : files) {
        EXPECT_THAT(output, HasSubstr(file + " is damaged (Could not read '" + file + "': it is larger than"));
        const auto aside = Files::List(data, Path::FileName(file) + ".corrupt-*");
        ASSERT_THAT(aside, testing::SizeIs(1)) << file;
        EXPECT_EQ(Files::Size(aside[0]), std::int64_t{2} << 30);
    }
}

// Each file that the hub keeps, damaged, is named in a warning and kept beside it, whether the hub reads it or writes
// it anew, while a trainee logs in.
TEST_F(PlantedFiles, TheHubNamesAndKeepsEachOfItsDamagedFilesWhileATraineeLogsIn) {
    ASSERT_TRUE(Walks(LogIn));
    const std::string data = Path::Join(device, "Android/data", Demo::PackageIdOf("ZelvoPlatform"), "files");
    const std::string files[] = {Shared("ZelvoConfig/LauncherSettings.json"),
                                 Shared("ZelvoConfig/ProfileId.json"),
                                 Shared("ZelvoConfig/ProfileEmail.json"),
                                 fmt::format("{}/RarODProducts_{}.json", data, Demo::AccountId),
                                 data + "/credentials.json",
                                 data + "/emailSuggestions.json"};
    for (const std::string& file : files) Files::Replace(file, R"({"cut)");

    ASSERT_TRUE(Walks(LogIn + "click Tabs/Library\n"));
    const std::string output = Files::ReadText(folder / "output.txt");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const auto aside = Files::List(Path::Parent(file), Path::FileName(file) + ".corrupt-*");
        ASSERT_THAT(aside, testing::SizeIs(1));
        EXPECT_EQ(Files::ReadText(aside[0]), R"({"cut)");
        EXPECT_THAT(output, HasSubstr(fmt::format("{} is damaged (", file)));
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
