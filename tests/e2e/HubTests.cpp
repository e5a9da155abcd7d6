/*
 * Walks the hub through whole user journeys and checks what reaches the screen, the logs, the
 * device's folder and the servers. A test sends a tour to `Walks`, and between or during walks it
 * changes the sandbox: stops it, injects faults or replaces its content. State carries over from
 * walk to walk through the device's folder, so the order of walks matters, as when an online login
 * must precede an offline one. Where the servers have to change while the hub runs, the walk goes
 * on another thread and a screenshot file tells the test how far it has come.
 */
#include "device/desktop/packages/PackageArchive.h"
#include "e2e/EndToEndTest.h"
#include "support/VirtualDisplay.h"

#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

namespace Zelvo::Testing {
namespace {

using Servers::Fault;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

struct TheHub : EndToEndTest {
    /// The one uploaded bundle holds a finished drill of that profile, and nothing of it is left on the device.
    void ExpectDrillUploaded(int profileId) const {
        // A failed `ASSERT` leaves only this function; the calling test goes on and is still
        // marked as failed.
        ASSERT_THAT(UploadedBundles(), SizeIs(1));
        const Json bundle = Json::Parse(Files::ReadText(UploadedBundles()[0]));
        // The bundle holds its lists as text, so they are parsed a second time, after the bundle
        // itself.
        const auto records = [&](const char* kind) { return Json::Parse(bundle["FireSafety"][kind].AsText()).Items(); };

        const std::vector<Json> sessions = records("OfflineSession");
        ASSERT_THAT(sessions, SizeIs(1));
        EXPECT_EQ(sessions[0]["ProfileId"].AsInt(), profileId);
        EXPECT_THAT(sessions[0]["MachineId"].AsText(), SizeIs(32));
        const std::vector<Json> checklist = records("OfflineChecklistItemForAssessment");
        // Without this the loop below would pass on an empty checklist.
        EXPECT_THAT(checklist, Not(IsEmpty()));
        for (const Json& item : checklist) EXPECT_TRUE(item["Checked"].AsBool()) << item.Dump();

        EXPECT_THAT(OnDevice("Offline*.json"), IsEmpty());
        EXPECT_THAT(StagedBundles(), IsEmpty());
    }

    std::vector<std::string> StagedBundles() const {
        std::vector<std::string> files = OnDevice("*.json");
        // Other JSON files on the device are dropped; those below a `Sessions` folder are what
        // waits for its upload.
        std::erase_if(files, [](const std::string& path) { return !Contains(path, "/Sessions/"); });
        return files;
    }

    void ExpectNoSecretInTheLogs() const {
        std::vector<std::string> secrets{Demo::Password, Demo::Code, "eyJ"}; // the last begins every token
        // `settings` is declared in the head of the loop so that it lives as long as its members
        // are walked.
        for (const Json settings = sandbox.ClientSettings();
             const auto& [name, secret] : settings["secrets"].Members()) {
            // Of a secret that holds a signature, just the part after "sig=" is looked for, so
            // that it is found without the rest of its address: "a?b=1&sig=xyz" gives "xyz". A
            // secret without "sig=" stays whole.
            secrets.push_back(Split(secret.Scalar(), "sig=").back());
        }
        // With no log at all the loops would have nothing to search and prove nothing.
        ASSERT_THAT(OnDevice("log_*.txt"), Not(IsEmpty()));
        for (const std::string& file : OnDevice("log_*.txt")) {
            for (const std::string& secret : secrets) EXPECT_FALSE(Contains(Files::ReadText(file), secret)) << secret;
        }
    }
};

TEST_F(TheHub, TakesATraineeFromTheLoginToUploadedRecordsByRealClicksAndKeys) {
    // The display must be there before the hub starts and stay until the test ends. The entry that
    // blanks `DISPLAY` is then removed, as the hub could not open a window with it.
    const VirtualDisplay display;
    std::erase(environment, "DISPLAY=");
    environment.push_back("ZELVO_TOUR_HANDS=real");

    ASSERT_TRUE(Walks(LogIn + Install + "click About/Start\nvisit\n" + AwaitUpload));
    ExpectDrillUploaded(Demo::AccountId);
    ExpectNoSecretInTheLogs();
}

// Another application of the headset links a simulation's folder, and the folder of the shared settings, to folders of
// its own. The hub logs in and names both links, and reads, sends, writes, moves and deletes nothing of what is there.
TEST_F(TheHub, TakesAndWritesNothingThroughALinkInTheSharedFolder) {
    const TemporaryFolder outside;
    // The word "outside" marks the content of this record and of the registration below; the
    // requests are searched for it at the end. The second record is not valid JSON.
    outside.Write("Records/OfflineSession.json", R"([{"SessionId": "outside"}])");
    outside.Write("Records/OfflineOther.json", "[not a list");
    outside.Write("Config/ExerciseRegistration.json", R"({"accounts": [{"email": "outside@example.org"}]})");
    const std::string records = Path::Join(device, "Download/ZelvoAnalytics/Evil");
    const std::string config = Path::Join(device, "Download/ZelvoConfig");
    // `create_symlink` makes no parent folders, so the one above the link is created first.
    Files::CreateFolder(Path::Parent(records));
    std::filesystem::create_symlink(outside / "Records", records);
    std::filesystem::create_symlink(outside / "Config", config);
    // Paths and bytes together show a file that was changed, added, moved or deleted.
    const auto files = [&] {
        std::vector<std::pair<std::string, std::string>> found;
        for (const std::string& path : Files::ListRecursive(outside.Path()))
            found.emplace_back(path, Files::ReadBytes(path));
        return found;
    };
    const auto before = files();

    environment.push_back("ZELVO_LOG=1");
    ASSERT_TRUE(Walks(LogIn + "logged Passed over folder: " + records + ". It is a link\n" +
                      "logged Passed over folder: " + config + ". It is a link\n"));
    EXPECT_EQ(files(), before);
    for (const auto& request : sandbox.Requests()) EXPECT_THAT(request.body, Not(HasSubstr("outside"))) << request.path;
}

TEST_F(TheHub, WorksOfflineAndUploadsWhenTheServersAreBack) {
    // This online walk leaves on the device what the offline one needs: the login, the installed
    // simulation and its picture.
    ASSERT_TRUE(Walks(LogIn + Install + "click Tabs/Library\nsee \"Fire safety\"\nlogged Try to load from local\n"));

    sandbox.Stop();
    ASSERT_TRUE(Walks("see Header/Offline\n" + LogIn + R"(
        logged Local image exists
        click Tabs/Platform
        click "First aid"
        click About/Download
        click Understood
        click Tabs/Library
        click "Fire safety"
        visit
        logged Processing environment on path
        logged because is a offline session)"));
    // The drill was finished without servers, so its bundle has to wait on the device.
    EXPECT_THAT(StagedBundles(), SizeIs(1));
    EXPECT_THAT(UploadedBundles(), IsEmpty());

    sandbox.Start();
    // There is no `visit` in this tour, so the bundle that arrives can only be the one that was
    // waiting.
    ASSERT_TRUE(Walks("see Header/Online\n" + LogIn + AwaitUpload));
    ExpectDrillUploaded(Demo::AccountId);
}

TEST_F(TheHub, ShowsThePicturesOfAPageOpenedOfflineOnceTheServersAreBack) {
    ASSERT_TRUE(Walks(LogIn)); // the offline login needs an online one first
    sandbox.Stop();
    const std::string shot = folder / "offline-page.png";
    // The walk runs on another thread because the servers must come back while the hub is still
    // showing the page.
    auto walk = std::async(std::launch::async, [&] {
        return Walks("see Header/Offline\n" + LogIn + R"(
            click Tabs/Platform
            click "First aid"
            see About/Download
            shot offline-page
            see Header/Online
            logged Local image exists. Try to load from local)");
    });
    // The screenshot is taken once the page is open offline. The wait ends after 1200 times 50 ms,
    // a minute, and the servers start in either case, so that the walk can come to its end.
    for (int i = 0; i < 1200 && !Files::Exists(shot); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    sandbox.Start();
    ASSERT_TRUE(walk.get());
}

TEST_F(TheHub, TellsWhatIsWrongWithALoginAndLetsTheUserTryAgain) {
    // All the failures happen in one run, so each must leave the form usable for the next step.
    // The first message has to vanish when the address is corrected, without another click on the
    // button.
    EXPECT_TRUE(Walks(R"(
        fill Form/Email ana
        click SubmitEmail
        see BadFormat
        fill Form/Email ana@example.org
        gone BadFormat
        fill Form/Password not-her-password
        enter
        see WrongPassword
        click UseCode
        fill Form/Code 000000
        click SubmitCode
        see UnknownCode
        fill Form/Code )" +
                      Demo::Code + R"(
        click SubmitCode
        see Grid/Add)"));
    // The right code was typed in this walk, and it is among the secrets searched for.
    ExpectNoSecretInTheLogs();
}

TEST_F(TheHub, NamesOnlyAUserWhoSignedInByEmailAndNeverShowsTheCode) {
    const std::string byCode =
        fmt::format("click UseCode\nfill Form/Code {}\nclick SubmitCode\nsee Grid/Add\n", Demo::Code);
    // The same run first shows the name after a login by e-mail, so its absence after the login by
    // code also proves that nothing was left over from the user before.
    ASSERT_TRUE(
        Walks(LogIn + "see \"Ana\"\nclick Header/SignOut\n" + byCode + "gone \"" + Demo::Code + "\"\ngone \"Ana\"\n"));

    sandbox.Stop();
    // The last login was by code, so the tour turns to the e-mail form before it fills it in. The
    // name must come from what the device has kept, as no server answers.
    EXPECT_TRUE(Walks("see Header/Offline\nclick UseEmail\n" + LogIn + "see \"Ana\"\n"));
}

TEST_F(TheHub, OffersDigitsForTheCodeEachTimeThatItsFieldIsChosen) {
    // "1" and "q" stand for the two keyboards. The code's field is chosen a second time after a
    // refused code, since the digits must come back then too, and the e-mail field must bring the
    // letters.
    EXPECT_TRUE(Walks(R"(
        click UseCode
        click Form/Code
        see "1"
        gone "q"
        fill Form/Code 000000
        click SubmitCode
        see UnknownCode
        click Form/Code
        see "1"
        gone "q"
        click UseEmail
        click Form/Email
        see "q"
        gone "1")"));
}

TEST_F(TheHub, ClaimsNeitherOnlineNorOfflineBeforeTheFirstCheckHasEnded) {
    // The fault holds the first status request only, which keeps the hub in the state before any
    // result.
    sandbox.Inject("GET " + Servers::Paths::Status, Fault::Stall(), 1);
    const std::string shot = folder / "unchecked.png";
    auto walk = std::async(std::launch::async, [&] {
        return Walks(
            "see Views/Starting\ngone Header/Offline\ngone Header/Online\nshot unchecked\nsee Header/Online\n");
    });
    for (int i = 0; i < 400 && !Files::Exists(shot); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // This is no `ASSERT`, because returning here would skip `ClearFaults`, and the future of
    // `std::async` waits in its destructor for a walk whose check is still held.
    EXPECT_TRUE(Files::Exists(shot)) << "a state was shown while the check was held";
    sandbox.ClearFaults();
    EXPECT_TRUE(walk.get());
}

TEST_F(TheHub, TakesNoMoreOfAStatusAnswerThanItMayHoldAndGoesOnOffline) {
    // Sparse: 1.9 GB of zeros that take no room on the disk, sent at every check.
    const std::string endless = folder / "endless";
    // Appending nothing creates the file, which `resize_file` needs to exist.
    Files::Append(endless, "");
    std::filesystem::resize_file(endless, 1'900'000'000);
    // The answer does not state its length, so the hub can notice the excess only by counting what
    // it receives. It has to stop at 4 * 1024 * 1024 = 4194304 bytes.
    sandbox.Route("GET " + Servers::Paths::Status, Servers::Response{.file = endless, .statesLength = false});
    EXPECT_TRUE(Walks(fmt::format("see Header/Offline\nlogged The answer is larger than 4194304 bytes.\n"
                                  "fill Form/Email {}\nsee Form/Password\n",
                                  Demo::Email)));
}

TEST_F(TheHub, KeepsNothingOfPicturesThatAreNotPictures) {
    std::string noise(2'000'000, '\0');
    // The bytes look random but are the same in every run: index 0 gives 0, and index 1 gives
    // 2654435761 >> 13 = 324027, whose low byte is 187.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    Servers::Content hostile = content;
    int pictures = 0;
    for (Servers::CatalogueEntry& entry : hostile.catalogue) {
        for (Servers::Picture& picture : entry.pictures) {
            // Only the name is carried over; the other fields start afresh, so no earlier source
            // of the picture remains beside the noise.
            picture.image = {.name = picture.image.name, .bytes = noise};
            ++pictures;
        }
    }
    // If the catalogue had no pictures, the check for an empty folder would pass without having
    // tested anything.
    ASSERT_GT(pictures, 0);
    sandbox.SetContent(hostile);

    EXPECT_TRUE(Walks(LogIn + "click Tabs/Platform\nlogged is not a picture\nrest 2\n"));
    const std::string thumbnails = Path::Join(device, "Android/data/com.Zelvo.ZelvoPlatform/files/thumbnails");
    // A thumbnails folder that was never created is as good as an empty one.
    EXPECT_THAT(Files::FolderExists(thumbnails) ? Files::ListRecursive(thumbnails) : std::vector<std::string>(),
                IsEmpty());
}

TEST_F(TheHub, SaysWhenTheLoginsKeptOnTheDeviceCannotBeReadRatherThanAskForAFirstSignIn) {
    ASSERT_TRUE(Walks(LogIn));
    // The store of e-mail logins is named by the MD5 of "EmailCredentials".
    const std::string store =
        Path::Join(device, "Android/data/com.Zelvo.ZelvoPlatform/files/0748c56995f80bda767519d54c426716");
    // If the store had another name, the next line would create a new file and the test would
    // damage nothing, so this stops it first.
    ASSERT_TRUE(Files::Exists(store));
    // The first 20 bytes stay, so the store exists but is incomplete. That has to be told apart
    // from a device on which nobody has signed in.
    Files::Replace(store, Files::ReadBytes(store).substr(0, 20));

    sandbox.Stop();
    EXPECT_TRUE(Walks(fmt::format(R"(
        see Header/Offline
        fill Form/Email {}
        fill Form/Password {}
        click SubmitEmail
        see SavedLoginUnreadable
        gone NoServer)",
                                  Demo::Email, Demo::Password)));
}

TEST_F(TheHub, RemembersALoginUntilTheLogoutAndThenShowsEachSimulationOnce) {
    ASSERT_TRUE(Walks("click RememberEmail\n" + LogIn));
    // The second walk submits without typing, so address and password must come from the first.
    // After the logout the field shows its hint, being empty again. The tour then logs in a second
    // time within one run, which would list a simulation twice if the first list were kept.
    EXPECT_TRUE(Walks(R"(
        see "ana@example.org"
        click SubmitEmail
        click Header/SignOut
        gone Header/SignOut
        see Email/Hint
        )" + LogIn + "click Tabs/Platform\nonce \"Fire safety\""));
}

TEST_F(TheHub, OffersADownloadAgainThatWasCancelled) {
    // The download begins and then stands still, which leaves the tour time to cancel it.
    sandbox.Inject("GET " + Servers::Paths::Packages + "**", Fault::StallAfter(100));
    EXPECT_TRUE(Walks(LogIn + OpenDetails + R"(
        click About/Download
        click Progress/Cancel
        gone Download/Progress
        see "Download"
        see "Not installed")"));
    // The star at the end also finds a partial file that has a further ending after ".apk".
    EXPECT_THAT(OnDevice("FireSafety*.apk*"), IsEmpty());
}

TEST_F(TheHub, EndsADownloadAtTheLogoutSoThatTheNextBeginsAfreshAndInstalls) {
    // Only the first download stalls. The one after the second login gets through, provided it is
    // a new request and not the old one resumed.
    sandbox.Inject("GET " + Servers::Paths::Packages + "**", Fault::StallAfter(100), 1);
    EXPECT_TRUE(Walks(LogIn + OpenDetails + R"(
        click About/Download
        see Progress/Cancel
        click Header/SignOut
        )" + LogIn + OpenDetails +
                      R"(
        gone Download/Progress
        click About/Download
        see About/Start)"));
    EXPECT_THAT(OnDevice("tmp_*"), IsEmpty()) << "no partial file is left";
}

struct TheHubOn : TheHub, testing::WithParamInterface<const char*> {};
// The one installs silently, and the other through the system's installer.
INSTANTIATE_TEST_SUITE_P(Headsets, TheHubOn, testing::Values("picobusiness", "quest"));

TEST_P(TheHubOn, UpdatesAndUninstalls) {
    // `Walks` passes this name to the hub, so it is set before the first walk.
    headset = GetParam();
    ASSERT_TRUE(Walks(LogIn + Install + "see \"1.0.0\""));

    // The newer version is published after 1.0.0 has been installed, so the next walk meets an
    // installed simulation that is out of date.
    sandbox.SetContent(Organisation("1.1.0"));
    EXPECT_TRUE(Walks(LogIn + OpenDetails + R"(
        click About/Start
        click UpdateNow
        see "1.1.0"
        click About/Uninstall
        click ConfirmUninstall
        see About/Install
        see "Not installed")"));
    EXPECT_FALSE(Files::FolderExists(Path::Join(device, "Packages", Demo::PackageIdOf("FireSafety"))));
}

TEST_F(TheHub, EndsWhenItsOwnUpdateIsInstalledAndStartsAgainAsTheNewVersion) {
    const std::string name = "ZelvoPlatform_Release_1.1.0.apk";
    // The package bears the hub's own id, and its program is an empty shell script, as the test
    // needs no more than its installation.
    Devices::WritePackage(folder / name, {Demo::PackageIdOf("ZelvoPlatform"), "1.1.0", "run"}, {{"run", "#!/bin/sh"}});
    for (Servers::CatalogueEntry& entry : content.catalogue) {
        // Only the hub's entry is changed; the simulations keep their versions, so no other update
        // is offered.
        if (entry.name != "ZelvoPlatform") continue;
        for (Servers::Build& build : entry.builds) {
            build.version = "1.1.0";
            build.package = {.name = name, .path = folder / name};
        }
    }
    sandbox.SetContent(content);
    ASSERT_TRUE(Walks("see \"1.0.0\"\n" + LogIn + "logged download finished with result -> True\n"));

    // The offer stands in front of the library, and says what is about to happen.
    Files::Replace(
        folder / "zelvo-hub.tour",
        ReplaceAll(LogIn, "see Grid/Add\n",
                   "see \"It has been downloaded. To install it, Zelvo closes, and is then started again.\"\n"
                   "click InstallHub\nrest 60\n"));
    // `Walks` would count this end as a failure, so the hub is run directly and its exit code
    // examined. The "rest 60" keeps the tour from finishing before the installation ends the hub.
    const Outcome ended = Run("zelvo-hub", {"--device", device, "--settings", settingsFile, "--headset", headset});
    // The installation kills the running hub: 128 + 9 = 137.
    EXPECT_EQ(ended.exitCode, 128 + SIGKILL) << ended.output;
    EXPECT_TRUE(Walks("see \"1.1.0\"\n" + LogIn + "logged No update available for hub\n"));
}

TEST_F(TheHub, RefusesAPackageOfAnotherIdOrWithoutRoomAndLogsWhy) {
    const std::string fireSafety = Demo::PackageIdOf("FireSafety"), hub = Demo::PackageIdOf("ZelvoPlatform");
    Devices::WritePackage(folder / "hub.apk", {hub, "9.0.0", "run"}, {{"run", "#!/bin/sh"}});
    const std::string firstAid = content.catalogue.at(1).builds.at(0).package.path;
    Json roomless = sandbox.ClientSettings();
    // The space to be kept free is 2^30 megabytes of 2^20 bytes each, which is 2^50 =
    // 1125899906842624 bytes, the number in the expected message. No ordinary disk has that much.
    roomless.Set("packages", Json::Object({{"spareMegabytes", std::int64_t{1} << 30}}));
    const struct {
        const char* name;
        std::string package;
        Json settings;
        std::string reason;
    } cases[] = {
        {"another simulation's", firstAid, sandbox.ClientSettings(),
         fmt::format("is '{}', not '{}'", Demo::PackageIdOf("FirstAid"), fireSafety)},
        {"the hub's", folder / "hub.apk", sandbox.ClientSettings(), fmt::format("is '{}', not '{}'", hub, fireSafety)},
        {"one that leaves too little room", {}, roomless, "less than 1125899906842624 bytes would stay free"},
    };
    for (const auto& [name, package, settings, reason] : cases) {
        SCOPED_TRACE(name);
        // A fresh copy for each case keeps the package of one from reaching the next. An empty
        // `package` leaves the catalogue as it is, so that there only the settings give a reason
        // to refuse.
        Servers::Content hostile = content;
        if (!package.empty()) {
            for (Servers::Build& build : hostile.catalogue.at(0).builds) build.package.path = package;
        }
        sandbox.SetContent(hostile);
        Files::Replace(settingsFile, settings.Dump());
        // An installer left by the case before is deleted, so that this one downloads its own.
        // Before the first walk the device's folder does not exist yet.
        if (Files::FolderExists(device)) {
            for (const std::string& installer : OnDevice("FireSafety*.apk")) Files::Delete(installer);
        }

        // After the refusal the download has to be on offer again.
        EXPECT_TRUE(Walks(LogIn + OpenDetails + "click About/Download\nlogged " + reason + "\nsee About/Download\n"));
        EXPECT_FALSE(Files::FolderExists(Path::Join(device, "Packages"))) << "nothing is installed under any id";
    }
}

TEST_F(TheHub, UninstallsFromTheLibrarysOptionsOnceItIsConfirmed) {
    // The first round declines and the second confirms, so the tour shows that declining leaves
    // the simulation installed. Afterwards the menu must offer the details but no second
    // uninstallation.
    EXPECT_TRUE(Walks(LogIn + Install + R"(
        click Tabs/Library
        click More
        click Menu/Uninstall
        click KeepLibraryInstalled
        gone Menu/Uninstall
        click More
        click Menu/Uninstall
        click ConfirmLibraryUninstall
        see NotInstalled/Label
        click More
        see Menu/Details
        gone Menu/Uninstall
        click Menu/Details
        see About/Install)"));
}

TEST_F(TheHub, KeepsTheChosenLanguage) {
    ASSERT_TRUE(Walks("click Header/Language\nclick \"Español\"\nclick Card/Done\nsee \"Iniciar sesión\""));
    // This is a new process that chooses nothing, so the language can only come from what the
    // first walk saved.
    EXPECT_TRUE(Walks("see \"Iniciar sesión\""));
}

TEST_F(TheHub, OffersAnotherTryWhenThereIsNoCatalogue) {
    sandbox.Inject(Servers::Paths::Catalogue + "/**", Fault::Fail(503), 1);
    // With the catalogue failing once, the grid does not appear after the login. The last step of
    // `LogIn` is therefore replaced by the click on the retry, whose request is answered.
    EXPECT_TRUE(Walks(ReplaceAll(LogIn, "see Grid/Add", "click LoadFailed/Retry") + OpenDetails));
}

TEST_F(TheHub, NamesASettingThatIsMissingOrWrongInOneLine) {
    const std::string good = sandbox.ClientSettings().Dump();
    // The cases are a key with a changed name, an address without its scheme, and a file cut off
    // three characters before its end, which is no longer valid JSON.
    const std::pair<std::string, std::string> cases[] = {
        {ReplaceAll(good, "\"telemetry\"", "\"telemetri\""), "servers.telemetry is missing"},
        {ReplaceAll(good, "\"login\":\"http://", "\"login\":\""), "servers.login must be an address"},
        {good.substr(0, good.size() - 3), settingsFile + " does not hold"},
    };
    for (const auto& [settings, complaint] : cases) {
        Files::Replace(settingsFile, settings);
        const Outcome outcome = Run("zelvo-hub", {"--device", device, "--settings", settingsFile});
        EXPECT_NE(outcome.exitCode, 0);
        // `ElementsAre` with a single matcher demands exactly one line, so a complaint followed by
        // anything else fails.
        EXPECT_THAT(Split(Trim(outcome.output), "\n"), testing::ElementsAre(HasSubstr(complaint)));
    }
}

using TheDemo = EndToEndTest;

TEST_F(TheDemo, ToursTheMainRoadAndLeavesWhatItSaw) {
    // The demo gets a folder of its own and none of the fixture's settings.
    const Outcome outcome = Run("zelvo-demo", {"--tour", "--folder", folder / "demo"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(Files::List(folder / "demo/tour", "hub-*.png"), Not(IsEmpty()));
    EXPECT_THAT(Files::List(folder / "demo/tour", "*.json"), SizeIs(1));
}

// A button cannot be filled in. If a walk with such a step succeeded, the successful walks above
// would prove nothing.
TEST_F(TheHub, FailsATourWithAStepThatCannotBeTaken) { EXPECT_FALSE(Walks("fill SubmitEmail anything")); }

} // namespace
} // namespace Zelvo::Testing
