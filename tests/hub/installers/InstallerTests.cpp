/*
 * Asks the installers and the launcher that AppExecutorRetriever hands out to work on simulated
 * devices. On pico the system installer is opened, on picobusiness a silent service installs from
 * a copy in the shared Downloads folder, and on Windows a setup process runs and its exit code
 * decides. An installer answers later through a callback, so most tests go through Outcome, which
 * steps frames until the answer is in. Two tests call Install directly because they have to act or
 * look between the request and the answer. A package has to be in the Installers folder before it
 * can be installed.
 */
#include "base/files/FileFaults.h"
#include "hub/LibraryTest.h"
#include "hub/installers/AppExecutorRetriever.h"
#include "hub/installers/WindowsApps.h"

#include <sys/stat.h>

#include <fstream>
#include <future>

namespace Zelvo::Testing {
namespace {

using Devices::DeviceCall;

struct Installers : LibraryTest {
    using Request = std::function<void(IAppInstaller&, IAppInstaller::SuccessCallback)>;

    /// What a new installer reports. Nobody holds it while the answer is on its way.
    bool Outcome(const Request& request, const std::function<void()>& meanwhile = [] {}) {
        std::vector<bool> answers;
        request(*AppExecutorRetriever::GetAppInstaller(), [&](bool succeeded) {
            EXPECT_TRUE(App().IsMainThread());
            answers.push_back(succeeded);
        });
        // Runs after the request has returned and before the wait. ExitWith ends the started
        // process here, so the request must have started it by then.
        meanwhile();
        EXPECT_TRUE(app.Await([&] { return !answers.empty(); }, 20));
        // A few more frames give a second answer the chance to show up, which the count below
        // would catch.
        app.Step(3);
        EXPECT_EQ(answers.size(), 1u);
        // Throws if the wait ran out without an answer, so that a test does not go on with a
        // made-up result.
        return answers.at(0);
    }

    static Request Install(std::string file = FireFile) {
        return [file](IAppInstaller& installer, auto callback) { installer.Install(file, FireId, callback); };
    }
    Request Uninstall() const {
        return [this](IAppInstaller& installer, auto callback) {
            installer.Uninstall("Fire", app.GetAsset<AppInfoDataObject>("Catalogue"), callback);
        };
    }

    std::string SharedCopy() { return Path::Join(app.Device().GetStorage().DownloadsFolder(), FireFile); }

    // Each call begins with no recorded processes, which is why the tests can take process 0 for
    // the one of the current round.
    void LaunchOnWindows() {
        app.Restart([](Settings& settings) { settings.platform = Platform::Windows; });
        app.Load("[{ name: Dispatcher, components: [Dispatcher] }]");
    }
    // The process is looked up when the returned function runs, so this can be called before the
    // setup has started. If none has started by then, at throws.
    std::function<void()> ExitWith(int code) {
        return [this, code] { app.Device().Windows().processes.at(0)->Exit(code); };
    }
};

TEST_F(Installers, TheSystemInstallerReportsWhetherItWasOpened) {
    Launch("pico");
    DownloadFire();
    // Gives the uninstall in the second round something to remove.
    InstallFire("1.2");
    for (const auto& [request, call] :
         {std::pair(Install(), DeviceCall::InstallApp), std::pair(Uninstall(), DeviceCall::UninstallApp)}) {
        Script().opensInstaller = false;
        EXPECT_FALSE(Outcome(request));
        Script().opensInstaller = true;
        // The last argument limits the failure to one call, so the same request gets through on
        // the next try.
        Script().Fail(call, "no activity", 1);
        EXPECT_FALSE(Outcome(request));
        EXPECT_TRUE(Outcome(request));
    }
    // The true answer says that the uninstaller was opened, not that it has finished, so the
    // removal is awaited on its own.
    EXPECT_TRUE(app.Await([&] { return InstalledVersion().empty(); }));
}

TEST_F(Installers, NoInstallerTakesAFileFromOutsideThePersistentFolder) {
    for (const char* headset : {"pico", "picobusiness"}) {
        Launch(headset);
        WriteScriptPackage(DataPath("../x.apk"), FireId, "6.6");
        EXPECT_FALSE(Outcome(Install("../x.apk"))) << headset;
        EXPECT_EQ(InstalledVersion(), "");
    }
}

TEST_F(Installers, ACatalogueFileNameNeverReachesTheHubsOwnFiles) {
    for (const char* name : {"token.txt", "credentials.json"}) {
        SCOPED_TRACE(name);
        FireBuild() = BuildOf(FireId, "1.10", name);
        Launch("picobusiness");
        Files::Replace(DataPath(name), "the user's secrets", Files::Access::OwnerOnly);
        app.Get<AppStatusCreator>("Services")->Create();
        // The announced file name matches a file in the data folder. A status worked out from that
        // file would show the app as downloaded.
        EXPECT_EQ(State(), "EmptyState") << "nothing of that name has been downloaded";

        EXPECT_FALSE(Outcome(Install(name)));
        // Downloads is shared with other apps, so a copy left there would give the secrets away
        // even though the install failed.
        EXPECT_FALSE(Files::Exists(Path::Join(app.Device().GetStorage().DownloadsFolder(), name)));
        EXPECT_EQ(Files::ReadBytes(DataPath(name)), "the user's secrets");
    }
}

TEST_F(Installers, TheSilentInstallerSharesAFreshCopyForItsOwnerAndOnlyThatIsInstalled) {
    Launch("picobusiness");
    DownloadFire();
    // Puts an identical file where the installer makes its copy, to see whether it would simply
    // use that one.
    std::filesystem::copy_file(InstallerPath(FireFile), SharedCopy());
    {
        // Writes below a Download folder fail as on a full disk, and all else returns 0 and goes
        // through. No fresh copy can be made, so a success could only come from the file already
        // there. The block ends the fault before the next install.
        const FileFaults full([](FileOperation operation, const std::string& path) {
            return operation == FileOperation::Write && Contains(path, "/Download/") ? ENOSPC : 0;
        });
        EXPECT_FALSE(Outcome(Install())) << "a file that is there already is not trusted, however like ours it is";
        EXPECT_THAT(Record().silentInstalls, IsEmpty());
    }

    // A simulation swaps the shared copy once the service has been asked, before it unpacks the file.
    std::vector<bool> answers;
    // Not through Outcome, since the swap has to happen after the service was asked and before the
    // answer.
    AppExecutorRetriever::GetAppInstaller()->Install(FireFile, FireId, [&](bool worked) { answers.push_back(worked); });
    ASSERT_TRUE(app.Await([&] { return !Record().silentInstalls.empty(); }));
    using std::filesystem::perms;
    // Exactly 0600. With wider rights, others could change the copy between its making and its
    // unpacking.
    EXPECT_EQ(std::filesystem::status(SharedCopy()).permissions(), perms::owner_read | perms::owner_write);
    // The version tells the packages apart: 6.6 would show up as installed if the swapped file had
    // been accepted.
    WriteScriptPackage(SharedCopy(), FireId, "6.6");
    ASSERT_TRUE(app.Await([&] { return !answers.empty(); }));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(InstalledVersion(), "");

    // Without a swap the same request works, and 1.10 shows that nothing of the 6.6 package was
    // used.
    EXPECT_TRUE(Outcome(Install()));
    EXPECT_EQ(InstalledVersion(), "1.10");
}

TEST_F(Installers, TheWindowKeepsItsFramesWhileALargeInstallerIsCopied) {
    Launch("picobusiness");
    const std::string large(std::size_t{128} << 20, 'x');
    const std::string package = serverFolder / "Large.apk";
    Devices::WritePackage(package, {FireId, "1.10", "run"}, {{"run", "#!/bin/sh"}, {"data", large}});
    // The installer comes through a pipe, so that the copy waits until the test feeds it. A copy that the call or a
    // frame made would wait until the feeding begins anyway, after a minute, and then find the copy made.
    ASSERT_EQ(mkfifo(InstallerPath(FireFile).c_str(), 0600), 0);
    std::promise<void> framesWent;
    // The thread must be joined before the test returns, as destroying a running std::thread ends
    // the program. Until the join below, use EXPECT and not ASSERT, which would return early. The
    // package path is captured by reference and relies on the join too.
    std::thread feeding([&package, path = InstallerPath(FireFile), isTime = framesWent.get_future()] {
        isTime.wait_for(std::chrono::minutes(1));
        // Opening a pipe for writing blocks until the copy opens it for reading. When the stream
        // closes, the reader gets its end of file.
        std::ofstream(path, std::ios::binary) << Files::ReadBytes(package, std::int64_t{1} << 30);
    });
    std::optional<bool> answer;
    AppExecutorRetriever::GetAppInstaller()->Install(FireFile, FireId, [&](bool worked) { answer = worked; });
    app.Step(3);
    // Has to be read before the promise is set, because the copy may end at any moment after that.
    const bool isCopied = Files::Exists(SharedCopy());
    framesWent.set_value();
    EXPECT_FALSE(isCopied) << "the call and the frames that began the copy returned before it ended";
    EXPECT_THAT(Record().silentInstalls, IsEmpty());

    // No frame drives the copy: it goes on by itself, on another thread, and the service is asked only in a frame.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!Files::Exists(SharedCopy()) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    feeding.join();
    ASSERT_TRUE(Files::Exists(SharedCopy())) << "the copy never ended";
    EXPECT_THAT(Record().silentInstalls, IsEmpty());

    // The frame that asks the service does not wait for it to unpack either.
    ASSERT_TRUE(app.Await([&] { return !Record().silentInstalls.empty(); }));
    // Checks that there is no answer yet. An optional that holds false would count as true here
    // and fail.
    EXPECT_FALSE(answer);
    EXPECT_TRUE(app.Await([&] { return answer.has_value(); }, 60));
    EXPECT_EQ(answer, true);
    EXPECT_EQ(InstalledVersion(), "1.10");
}

TEST_F(Installers, EveryCodeOfTheEnterpriseServiceButZeroIsAFailure) {
    Launch("picobusiness");
    DownloadFire();
    for (const auto& [code, line] :
         {std::pair(1, "failure"), {2, "no permission for this operation"}, {7, "unknown code: 7"}}) {
        Script().silentResultCode = code;
        // Install and uninstall both meet the code, hence the two log lines expected for it. A
        // code without a text of its own, such as 7, is logged with its number.
        EXPECT_FALSE(Outcome(Install()));
        EXPECT_FALSE(Outcome(Uninstall()));
        EXPECT_EQ(app.Logged(line), 2) << line;
    }
    Script().Fail(DeviceCall::ControlAPPManager, "not bound");
    EXPECT_FALSE(Outcome(Install()));
    EXPECT_FALSE(Outcome(Uninstall()));
}

TEST_F(Installers, TheLauncherKeepsThePlatformsFailuresToItself) {
    Launch("pico");
    const auto launcher = AppExecutorRetriever::GetAppExecutor();
    const auto catalogue = app.GetAsset<AppInfoDataObject>("Catalogue");
    // Nothing is installed yet, so this must return quietly, and the version is a missing value
    // and not an empty text.
    launcher->Execute("Fire", catalogue, false);
    EXPECT_EQ(launcher->GetAppVersion("Fire", catalogue), std::nullopt);

    InstallFire("1.2");
    EXPECT_EQ(launcher->GetAppVersion("Fire", catalogue), "1.2");
    for (const DeviceCall call : {DeviceCall::StartActivity, DeviceCall::LaunchIntentFor}) {
        Script().Fail(call, "dead bridge");
        launcher->Execute("Fire", catalogue, false);
    }
    // Version 1.2 is still installed, but the calls to the platform go on failing, and the
    // launcher answers no instead of throwing.
    EXPECT_FALSE(launcher->IsAppInstalled("Fire", catalogue));
    EXPECT_THAT(Record().intents, IsEmpty());
}

TEST_F(Installers, AWindowsSetupRunsElevatedAndIsJudgedByItsExitCode) {
    for (const int code : {0, 2}) {
        LaunchOnWindows();
        DownloadFire();
        EXPECT_EQ(Outcome(Install(), ExitWith(code)), code == 0);
    }
    // The runas verb is what brings up the elevation prompt, and it takes effect only when the
    // process is started through the shell. The switches keep the setup from asking questions and
    // leave out its desktop icon.
    const Devices::ProcessStart expected{.program = InstallerPath(FireFile),
                                         .arguments = R"(/SP- /SUPPRESSMSGBOXES /SILENT /MERGETASKS="!desktopicon")",
                                         .verb = "runas",
                                         .workingFolder = DataPath("Installers"),
                                         .usesShell = true};
    EXPECT_EQ(app.Device().Windows().processes.at(0)->start, expected);

    EXPECT_FALSE(Outcome(Install("missing.exe")));
    // 1223 is the Windows error for an operation the user cancelled, here the elevation prompt.
    app.Device().Windows().startError.emplace("refused", 1223);
    EXPECT_FALSE(Outcome(Install()));
    EXPECT_EQ(app.Logged("UAC elevation was cancelled or blocked"), 1);
    // The one process is from the round with exit code 2. Neither the missing file nor the refused
    // start added another.
    EXPECT_EQ(app.Device().Windows().processes.size(), 1u);
}

TEST_F(Installers, AWindowsUninstallRunsTheCommandRegisteredForTheExactFolder) {
    struct Case {
        const char *key, *location;
        bool isFound;
    };
    // The found rows show that letter case does not matter, that the folder may lie in zelvo or
    // directly under the base path, and that both registry lists are searched. The third row lacks
    // the closing backslash, and the fourth is another folder whose name merely begins with Fire.
    for (const auto& [key, location, isFound] : {Case{"SOFTWARE", R"(\zelvo\FIRE\)", true},
                                                 {R"(SOFTWARE\Wow6432Node)", R"(\Fire\)", true},
                                                 {"SOFTWARE", R"(\Fire)", false},
                                                 {"SOFTWARE", R"(\Fireworks\)", false}}) {
        SCOPED_TRACE(location);
        LaunchOnWindows();
        Devices::WindowsStandIn& windows = app.Device().Windows();
        const std::string list = key + std::string(R"(\Microsoft\Windows\CurrentVersion\Uninstall)");
        // An entry with a command but no location, which the search has to pass over. Running it
        // would show up as other.exe.
        windows.SetValue(list + R"(\Other)", "UninstallString", "other.exe");
        windows.SetValue(list + R"(\Fire_is1)", "InstallLocation", WindowsAppInstaller::baseDataPath() + location);
        windows.SetValue(list + R"(\Fire_is1)", "UninstallString", "unins000.exe");

        // ExitWith needs a started process, so it is passed just for the rows in which the command
        // is found.
        EXPECT_EQ(isFound ? Outcome(Uninstall(), ExitWith(0)) : Outcome(Uninstall()), isFound);
        ASSERT_EQ(windows.processes.size(), isFound ? 1u : 0u);
        if (isFound) EXPECT_EQ(windows.processes[0]->start.program, "unins000.exe");
    }
}

} // namespace
} // namespace Zelvo::Testing
