/*
 * Drives the simulation screen through its two views and checks what each press leaves visible,
 * what the device records and which files remain. A test puts packages or installers in place,
 * opens the screen for a headset, and then presses toggles by their path under PC or VR or calls
 * the controller directly. Shown compares both views whenever it is read, so a press in one view
 * is also checked in the other. Transfers are held partway by an injected fault, which lets a test
 * act in the middle of them, and go on after ClearFaults. Work done on a worker is awaited by its
 * result.
 */
#include "hub/platform/EnterpriseBinding.h"
#include "hub/simulations/ControllerTest.h"

namespace Zelvo::Testing {
namespace {

struct SimulationScreen : ControllerTest {
    // Selects Fire with the status that the launch has produced, so a package or installer that
    // the screen should know of is put in place before this call.
    void Open(const std::string& headset) {
        Launch(headset, Scene);
        Controller()->SimulationSelectedToDetails(Statuses()->GetCurrentAppStatus("Fire"), true);
    }
};

TEST_F(SimulationScreen, ABusinessHeadsetUpdatesSilently) {
    // Compared number by number, 1.2 is older than the catalogue's 1.10, since 2 < 10. Compared as
    // text or as decimals it would be the newer one, and Start would offer no update.
    InstallFire("1.2");
    Open("picobusiness");
    EXPECT_TRUE(EnterpriseBinding::Current().IsBusinessHeadset());
    EXPECT_TRUE(Flag("Details")->Value());
    Click("VR/Start");
    EXPECT_EQ(Shown(), "Start Uninstall UpdatePopup");
    // The first press is answered by the popup instead of a launch. The one intent counted at the
    // end comes from the second Start, when the version is current.
    EXPECT_THAT(Record().intents, IsEmpty());

    Click("PC/UpdatePopup/Update");
    EXPECT_EQ(Shown(), "Download Cancel");
    ASSERT_TRUE(app.Await([&] { return app.Logged("InstallAppDelayed") == 1; }));
    EXPECT_EQ(app.Get<Image>("PC/Cancel")->FillAmount(), 1);
    // At 0.9 seconds after the delayed install is logged, a recorded silent install would mean
    // that the delay had been cut short.
    app.RunFor(0.9f);
    EXPECT_THAT(Record().silentInstalls, IsEmpty());
    ASSERT_TRUE(app.Await([&] { return !Record().silentInstalls.empty(); })) << "once the copy has been made";
    EXPECT_THAT(Record().silentInstalls,
                ElementsAre(Path::Join(app.Device().GetStorage().DownloadsFolder(), FireFile)));
    // The package unpacks on a worker, while the frames go on.
    ASSERT_TRUE(app.Await([&] { return InstalledVersion() == "1.10"; }));
    // The device has the new version before the controller has heard of it, so the state needs a
    // wait of its own.
    EXPECT_TRUE(app.Await([&] { return Controller()->CurrentSimulationState() == SimulationState::Installed; }, 5));

    Click("VR/Start");
    EXPECT_EQ(Record().intents.size(), 1u);
    EXPECT_EQ(App().GetPreferences().GetInt("ExecutionFromSimulationMode"), 1);
}

TEST_F(SimulationScreen, AnUninstallNeedsConsentAndIsWaitedFor) {
    InstallFire("1.10");
    // The installer on disk decides where the test ends: with it the screen falls back to Install
    // after the removal, without it to Download.
    DownloadFire();
    Open("pico");
    Click("VR/Uninstall");
    Click("VR/UninstallPopup/Decline");
    EXPECT_EQ(Shown(), "Start Uninstall");
    EXPECT_THAT(Record().pluginUninstalls, IsEmpty());

    // While answers are held, the accepted uninstall has no result, so the screen has to go on
    // showing Fire as installed.
    Script().holdsAnswers = true;
    Click("VR/Uninstall");
    Click("PC/UninstallPopup/Accept");
    app.RunFor(5);
    EXPECT_EQ(Shown(), "Start Uninstall");
    Script().holdsAnswers = false;
    // Polls a single view, because Shown carries an expectation that would fail in a frame where
    // only one view has changed. The two are compared after the wait.
    EXPECT_TRUE(app.Await([&] { return ShownIn("VR") == "Install"; }, 5)) << "the package is removed on a worker";
    EXPECT_EQ(Shown(), "Install");
}

TEST_F(SimulationScreen, AWaitEndsAtItsDeadline) {
    InstallFire("1.10");
    Open("pico");
    Script().confirmsInstaller = false;
    const Async<> uninstall = Controller()->TryUninstall("Fire");
    // Long frames bring the deadline within reach: 29 steps of 100 seconds make 2900, when the
    // task still waits, and 2 more make 3100, when it has ended. A deadline moved out of that
    // range needs other step counts here.
    app.frameSeconds = 100;
    app.Step(29);
    EXPECT_FALSE(uninstall.IsDone());
    app.Step(2);
    EXPECT_TRUE(uninstall.IsDone());
}

TEST_F(SimulationScreen, ADownloadNeedsTheNetworkAndCanBeCancelled) {
    Open("pico");
    // The transfer stands still partway, so Cancel meets a download that is still running, and the
    // task has to end although no more data comes.
    sandbox.Inject(std::string("GET ") + FirePath, Fault::StallAfter(100));
    const Async<> download = Controller()->TryDownload("Fire");
    Click("VR/Cancel");
    app.Await(download);
    EXPECT_EQ(Shown(), "Download");
    EXPECT_THAT(Record().pluginInstalls, IsEmpty());

    Flag("Online")->SetValue(false);
    Click("VR/Download");
    EXPECT_EQ(Shown(), "Download OfflinePopup");
}

TEST_F(SimulationScreen, ADownloadAskedForAgainWhileTheCancelledOneStillWaitsForItsSizeRunsAndStaysInView) {
    Open("pico");
    const std::string head = std::string("HEAD ") + FirePath, get = std::string("GET ") + FirePath;
    // Holds up only the first size query. The second download has to get past its own query and
    // show progress while the cancelled one is still waiting.
    sandbox.Inject(head, Fault::Stall(), 1);
    sandbox.Inject(get, Fault::StallAfter(100));
    Click("VR/Download");
    ASSERT_TRUE(app.Await([&] { return sandbox.Requests(head).size() == 1; }));
    Click("VR/Cancel");
    EXPECT_EQ(Shown(), "Download");

    Click("VR/Download");
    const Ref<Image> bar = app.Get<Image>("VR/Cancel");
    ASSERT_TRUE(app.Await([&] { return bar->FillAmount() > 0; }, 4)) << "the second press downloads";
    // The cancelled load ends only when its size query times out, while the second download is under way.
    ASSERT_TRUE(app.Await([&] { return app.Logged("FAIL GetRemoteFileSize") == 1; }));
    // Leaves time for the late end of the first load to reach the screen, where it must not clear
    // away the second download's Cancel.
    app.RunFor(0.5f);
    EXPECT_EQ(Shown(), "Download Cancel");

    sandbox.ClearFaults();
    ASSERT_TRUE(app.Await([&] { return InstalledVersion() == "1.10"; }));
    // The cancelled download got no further than its size query, so the one GET belongs to the
    // second press.
    EXPECT_EQ(sandbox.Requests(get).size(), 1u);
    EXPECT_EQ(app.Logged("busy"), 0);
}

TEST_F(SimulationScreen, TwoDownloadsKeepTheirOwnProgressAndCancel) {
    content.catalogue.push_back({.name = "Hose", .builds = {BuildOf("com.zelvo.hose", "1.0", "Hose_Release_1.0.apk")}});
    Open("pico");
    sandbox.Inject(std::string("GET ") + FirePath, Fault::StallAfter(100));
    sandbox.Inject("GET /packages/Hose/Hose_Release_1.0.apk", Fault::StallAfter(50));
    const Ref<Image> bar = app.Get<Image>("VR/Cancel");
    const Async<> fire = Controller()->TryDownload("Fire");
    ASSERT_TRUE(app.Await([&] { return bar->FillAmount() > 0; }));
    // Both transfers stall, at different points, so the bar keeps this value only if Hose's
    // progress is not drawn over Fire's.
    const float fireProgress = bar->FillAmount();

    const Async<> hose = Controller()->TryDownload("Hose"); // as from the library, while Fire's screen is shown
    app.RunFor(1);
    EXPECT_EQ(bar->FillAmount(), fireProgress);
    // Cancel belongs to the simulation on screen: it ends Fire's task and leaves Hose's running.
    Click("VR/Cancel");
    app.Await(fire);
    EXPECT_FALSE(hose.IsDone());

    sandbox.ClearFaults();
    app.Await(hose);
    EXPECT_TRUE(Files::Exists(InstallerPath("Hose_Release_1.0.apk")));
    EXPECT_FALSE(Files::Exists(InstallerPath(FireFile)));

    // The loader of a cancelled download serves the next one.
    app.Await(Controller()->TryDownload("Fire"));
    EXPECT_TRUE(Files::Exists(InstallerPath(FireFile)));
}

TEST_F(SimulationScreen, APageLeftDuringAnUpdateShowsItsDownloadAgainAndStartsNoSecond) {
    content.catalogue.push_back({.name = "Hose", .builds = {BuildOf("com.zelvo.hose", "1.0", "Hose_Release_1.0.apk")}});
    InstallFire("1.2");
    Open("picobusiness");
    const std::string download = std::string("GET ") + FirePath;
    sandbox.Inject(download, Fault::StallAfter(100));
    Click("VR/Start");
    Click("VR/UpdatePopup/Update");
    const Ref<Image> bar = app.Get<Image>("VR/Cancel");
    ASSERT_TRUE(app.Await([&] { return bar->FillAmount() > 0; }));
    const float progress = bar->FillAmount();

    Controller()->SimulationSelectedToDetails(Statuses()->GetCurrentAppStatus("Hose"), false);
    EXPECT_EQ(Shown(), "Download");
    // Back by the library's tile, which offers an update to an installed simulation with a newer version.
    Controller()->SetAppStatus(Statuses()->GetCurrentAppStatus("Fire"));
    Controller()->TryOpenSimulation("Fire");
    EXPECT_EQ(Shown(), "Download Cancel");
    EXPECT_EQ(bar->FillAmount(), progress);
    Click("VR/Download");
    // This call is awaited while the transfer is still stalled, so it has to return without
    // waiting for the running download. The single GET counted below shows that it starts none
    // either.
    app.Await(Controller()->TryUpdate("Fire"));
    app.RunFor(0.5f);
    EXPECT_EQ(Shown(), "Download Cancel");
    EXPECT_EQ(sandbox.Requests(download).size(), 1u);

    sandbox.ClearFaults();
    ASSERT_TRUE(app.Await([&] { return InstalledVersion() == "1.10"; }));
    EXPECT_TRUE(app.Await([&] { return ShownIn("VR") == "Start Uninstall"; }, 5)) << "the install reports after it";
    EXPECT_EQ(Shown(), "Start Uninstall");
    EXPECT_EQ(Record().silentInstalls.size(), 1u);
    EXPECT_EQ(app.Logged("busy"), 0);
}

// The extra press and the update call both fall into the delay, when nothing is installed yet and
// the state alone could not rule out a second install.
TEST_F(SimulationScreen, TheInstallAfterADownloadIsShownToItsEndAndNoSecondOneStarts) {
    Open("picobusiness");
    Click("VR/Download");
    ASSERT_TRUE(app.Await([&] { return app.Logged("InstallAppDelayed") == 1; }));
    EXPECT_EQ(ShownIn("VR"), "Install InstallingPopup");
    Controller()->InstallToggleClick(); // a press that the popup did not keep off
    app.Await(Controller()->TryUpdate("Fire"));
    EXPECT_EQ(ShownIn("VR"), "Install InstallingPopup");

    ASSERT_TRUE(app.Await([&] { return InstalledVersion() == "1.10"; }));
    EXPECT_TRUE(app.Await([&] { return ShownIn("VR") == "Start Uninstall"; }, 5)) << "the install reports after it";
    EXPECT_EQ(Shown(), "Start Uninstall");
    EXPECT_EQ(app.Logged("InstallAppDelayed"), 1);
    EXPECT_EQ(Record().silentInstalls.size(), 1u);
}

TEST_F(SimulationScreen, OnAConsumerHeadsetAnInstallEndsWhenTheSystemsInstallerHasIt) {
    Open("pico");
    // The answer is held to the end of the test, so the task can finish only by not waiting for
    // the outcome. Install stays on offer, as nothing has been confirmed.
    Script().holdsAnswers = true;
    app.Await(Controller()->TryInstall("Fire"));
    EXPECT_THAT(Record().pluginInstalls, ElementsAre(InstallerPath(FireFile)));
    EXPECT_EQ(Shown(), "Install");
}

TEST_F(SimulationScreen, APackageThatFailsToInstallIsRemovedAndOfferedForDownloadAgain) {
    for (const char* headset : {"pico", "picobusiness"}) {
        SCOPED_TRACE(headset);
        // A page of text under the package's name counts as downloaded because the file is there,
        // so Install is offered. Only the attempt to install it shows that it is no package.
        Files::Replace(InstallerPath(FireFile), "<html>Not found</html>");
        Open(headset);
        EXPECT_EQ(Shown(), "Install");
        app.Await(Controller()->TryInstall("Fire"));
        EXPECT_TRUE(app.Await([&] { return Shown() == "Download"; }, 10)) << Shown();
        EXPECT_FALSE(Files::Exists(InstallerPath(FireFile)));
        EXPECT_EQ(InstalledVersion(), "");
    }
}

TEST_F(SimulationScreen, WithoutASelectionOrACatalogueNothingIsClassified) {
    Launch("pico", Scene);
    for (const char* button : {"VR/Start", "VR/Download", "VR/Cancel", "VR/Install"}) Click(button);
    EXPECT_EQ(Controller()->CurrentSimulationState(), SimulationState::NoEvaluated);

    // The status outlives the scene it came from. Handing it to the controller of a freshly loaded
    // scene shows that a selection alone does not lead to a classification.
    const auto status = Statuses()->GetCurrentAppStatus("Fire");
    app.Load(Scene);
    app.Step();
    Controller()->SimulationSelectedToDetails(status, false);
    EXPECT_EQ(Controller()->CurrentSimulationState(), SimulationState::NoEvaluated);
}

TEST_F(SimulationScreen, AnInstallThatWasAskedForGoesOnWhenTheScreenIsGone) {
    DownloadFire();
    Open("picobusiness");
    Click("VR/Install");
    // The empty scene takes away the controller and both views, so an install tied to their
    // lifetime would stop here.
    app.Load("[]");
    app.RunFor(2);
    EXPECT_TRUE(app.Await([&] { return InstalledVersion() == "1.10"; }));
}

} // namespace
} // namespace Zelvo::Testing
