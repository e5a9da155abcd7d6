#include "base/files/FileFaults.h"
#include "hub/LibraryTest.h"
#include "hub/installers/AppExecutorRetriever.h"
#include "hub/installers/WindowsApps.h"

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
        meanwhile();
        EXPECT_TRUE(app.Await([&] { return !answers.empty(); }, 20));
        app.Step(3);
        EXPECT_EQ(answers.size(), 1u);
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

    void LaunchOnWindows() {
        app.Restart([](Settings& settings) { settings.platform = Platform::Windows; });
        app.Load("[{ name: Dispatcher, components: [Dispatcher] }]");
    }
    std::function<void()> ExitWith(int code) {
        return [this, code] { app.Device().Windows().processes.at(0)->Exit(code); };
    }
};

TEST_F(Installers, TheSystemInstallerReportsWhetherItWasOpened) {
    Launch("pico");
    DownloadFire();
    InstallFire("1.2");
    for (const auto& [request, call] :
         {std::pair(Install(), DeviceCall::InstallApp), std::pair(Uninstall(), DeviceCall::UninstallApp)}) {
        Script().opensInstaller = false;
        EXPECT_FALSE(Outcome(request));
        Script().opensInstaller = true;
        Script().Fail(call, "no activity", 1);
        EXPECT_FALSE(Outcome(request));
        EXPECT_TRUE(Outcome(request));
    }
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

TEST_F(Installers, TheSilentInstallerTrustsNoSharedFileButAnExactCopy) {
    Launch("picobusiness");
    DownloadFire();
    std::string planted = Files::ReadBytes(DataPath(FireFile));
    planted.back() ^= 1;
    Files::Replace(SharedCopy(), planted);
    {
        const FileFaults full([](FileOperation operation, const std::string& path) {
            return operation == FileOperation::Write && Contains(path, "/Download/") ? ENOSPC : 0;
        });
        EXPECT_FALSE(Outcome(Install()));
        EXPECT_THAT(Record().silentInstalls, IsEmpty());

        std::filesystem::copy_file(DataPath(FireFile), SharedCopy(), std::filesystem::copy_options::overwrite_existing);
        EXPECT_TRUE(Outcome(Install())) << "an exact copy needs no writing";
    }
    WriteScriptPackage(SharedCopy(), FireId, "6.6");
    EXPECT_TRUE(Outcome(Install()));
    EXPECT_EQ(InstalledVersion(), "1.10");
}

TEST_F(Installers, EveryCodeOfTheEnterpriseServiceButZeroIsAFailure) {
    Launch("picobusiness");
    DownloadFire();
    for (const auto& [code, line] :
         {std::pair(1, "failure"), {2, "no permission for this operation"}, {7, "unknown code: 7"}}) {
        Script().silentResultCode = code;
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
    launcher->Execute("Fire", catalogue, false);
    EXPECT_EQ(launcher->GetAppVersion("Fire", catalogue), std::nullopt);

    InstallFire("1.2");
    EXPECT_EQ(launcher->GetAppVersion("Fire", catalogue), "1.2");
    for (const DeviceCall call : {DeviceCall::StartActivity, DeviceCall::LaunchIntentFor}) {
        Script().Fail(call, "dead bridge");
        launcher->Execute("Fire", catalogue, false);
    }
    EXPECT_FALSE(launcher->IsAppInstalled("Fire", catalogue));
    EXPECT_THAT(Record().intents, IsEmpty());
}

TEST_F(Installers, AWindowsSetupRunsElevatedAndIsJudgedByItsExitCode) {
    for (const int code : {0, 2}) {
        LaunchOnWindows();
        DownloadFire();
        EXPECT_EQ(Outcome(Install(), ExitWith(code)), code == 0);
    }
    const Devices::ProcessStart expected{.program = DataPath(FireFile),
                                         .arguments = R"(/SP- /SUPPRESSMSGBOXES /SILENT /MERGETASKS="!desktopicon")",
                                         .verb = "runas",
                                         .workingFolder = App().PersistentDataPath(),
                                         .usesShell = true};
    EXPECT_EQ(app.Device().Windows().processes.at(0)->start, expected);

    EXPECT_FALSE(Outcome(Install("missing.exe")));
    app.Device().Windows().startError.emplace("refused", 1223);
    EXPECT_FALSE(Outcome(Install()));
    EXPECT_EQ(app.Logged("UAC elevation was cancelled or blocked"), 1);
    EXPECT_EQ(app.Device().Windows().processes.size(), 1u);
}

TEST_F(Installers, AWindowsUninstallRunsTheCommandRegisteredForTheExactFolder) {
    struct Case {
        const char *key, *location;
        bool isFound;
    };
    for (const auto& [key, location, isFound] : {Case{"SOFTWARE", R"(\zelvo\FIRE\)", true},
                                                 {R"(SOFTWARE\Wow6432Node)", R"(\Fire\)", true},
                                                 {"SOFTWARE", R"(\Fire)", false},
                                                 {"SOFTWARE", R"(\Fireworks\)", false}}) {
        SCOPED_TRACE(location);
        LaunchOnWindows();
        Devices::WindowsStandIn& windows = app.Device().Windows();
        const std::string list = key + std::string(R"(\Microsoft\Windows\CurrentVersion\Uninstall)");
        windows.SetValue(list + R"(\Other)", "UninstallString", "other.exe");
        windows.SetValue(list + R"(\Fire_is1)", "InstallLocation", WindowsAppInstaller::baseDataPath() + location);
        windows.SetValue(list + R"(\Fire_is1)", "UninstallString", "unins000.exe");

        EXPECT_EQ(isFound ? Outcome(Uninstall(), ExitWith(0)) : Outcome(Uninstall()), isFound);
        ASSERT_EQ(windows.processes.size(), isFound ? 1u : 0u);
        if (isFound) EXPECT_EQ(windows.processes[0]->start.program, "unins000.exe");
    }
}

} // namespace
} // namespace Zelvo::Testing
