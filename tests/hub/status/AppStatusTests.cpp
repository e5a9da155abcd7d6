/*
 * Checks how an application's status moves between its states on clicks, updates and refreshes,
 * without the simulation screen. Tests arrange packages and installers on the device, act on
 * Fire's status, and compare the state's name with the files and the recorded installs. What a
 * click does depends on the state: from EmptyState it downloads and then installs, from
 * DownloadedState it only installs. A refresh judges by the device and may replace the state, so
 * several tests refresh or reload in the middle of work and check that its result still arrives.
 */
#include "hub/LibraryTest.h"
#include "hub/status/AppFilters.h"
#include "state/events/ScriptableEvent.h"

namespace Zelvo::Testing {
namespace {

struct AppStates : LibraryTest {
    // Sets both facts in either direction, so that nothing is left over from the case before. The
    // cast is needed because a conditional with one branch of type void must have void in the
    // other too.
    void PutOnDevice(bool isInstalled, bool isDownloaded) {
        isInstalled ? InstallFire("1.2") : static_cast<void>(app.Device().Packages().Uninstall(FireId));
        isDownloaded ? DownloadFire() : Files::Delete(InstallerPath(FireFile));
    }
};

TEST_F(AppStates, ARefreshLeadsFromAnyRestingStateToTheOneThatFitsTheDevice) {
    struct Device {
        bool isInstalled, isDownloaded;
        std::string state;
    };
    // An installed package outweighs an installer: with both present the state is InstalledState,
    // the same as without the file.
    const Device devices[] = {{false, false, "EmptyState"},
                              {false, true, "DownloadedState"},
                              {true, false, "InstalledState"},
                              {true, true, "InstalledState"}};
    Launch("pico");
    for (const Device& before : devices) {
        for (const Device& after : devices) {
            PutOnDevice(before.isInstalled, before.isDownloaded);
            app.Get<AppStatusCreator>("Services")->Create();
            EXPECT_EQ(State(), before.state);

            // Listens only after Create has set up the statuses, so that the count covers the
            // refresh alone. A change is reported when the state's name differs: going from
            // installed without a file to installed with one gives 0, from nothing to downloaded
            // gives 1.
            const Spy changed(Statuses()->GetCurrentAppStatus("Fire")->OnStatusChanged);
            PutOnDevice(after.isInstalled, after.isDownloaded);
            Fire().UpdateState("Fire");
            EXPECT_EQ(State(), after.state);
            EXPECT_EQ(changed.Count(), before.state == after.state ? 0 : 1);
        }
    }
}

TEST_F(AppStates, AnInstalledApplicationLosesItsOlderInstallersAndNoOtherFile) {
    // Of these five only Fire_Release_1.0.apk and Fire_Quest_Development_0.9.apk may go, as both
    // carry Fire's name and a version below 1.10. Fire_Beta.apk has no version to compare, and
    // Fireworks merely begins with the same letters.
    for (const char* file : {FireFile, "Fire_Release_1.0.apk", "Fire_Quest_Development_0.9.apk", "Fire_Beta.apk",
                             "Fireworks_Release_1.0.apk"}) {
        Files::Replace(InstallerPath(file), "x");
    }
    const auto installers = [] { return Files::List(DataPath("Installers"), "*.apk"); };
    Launch("pico");
    // Fire is not installed yet, so the launch has to leave its older installers alone.
    EXPECT_EQ(installers().size(), 5u);

    InstallFire("1.10");
    FireBuild().package.name = "";
    LoadCatalogue();
    EXPECT_EQ(installers().size(), 5u) << "without a current name, none is known to be older";

    FireBuild().package.name = FireFile;
    LoadCatalogue();
    EXPECT_THAT(installers(), ElementsAre(InstallerPath("Fire_Beta.apk"), InstallerPath(FireFile),
                                          InstallerPath("Fireworks_Release_1.0.apk")));
}

TEST_F(AppStates, ASimulationThatClaimsTheHubsOwnPackageIsPassedOverWithAWarning) {
    // Gives the entry the hub's own identifier. Were it accepted, installing or uninstalling Fire
    // would act on the hub itself.
    FireBuild() = BuildOf(App().GetSettings().identifier, "1.10", FireFile);
    Launch("pico");
    EXPECT_EQ(Statuses()->GetCurrentAppStatus("Fire"), nullptr);
    EXPECT_EQ(app.GetAsset<AppInfoDataObject>("Catalogue")->GetBundleId("Fire"), "");
    EXPECT_THAT(app.Messages(LogLevel::Warning), Contains(HasSubstr("\"Fire\" is passed over")));
}

TEST_F(AppStates, AnInstallerThatFailsIsRemovedSoThatTheNextClickDownloadsItAgain) {
    for (const char* headset : {"pico", "picobusiness"}) {
        SCOPED_TRACE(headset);
        Launch(headset);
        const std::string served = Files::ReadBytes(serverFolder / FireFile);
        // The length stays that of the served file, so a comparison of sizes cannot tell the two
        // apart and only the failing install does.
        Files::Replace(InstallerPath(FireFile), std::string(served.size(), 'x')); // cut or damaged, as long as it
        // The file arrived after the launch, so the statuses are created again to take notice of
        // it.
        app.Get<AppStatusCreator>("Services")->Create();
        ASSERT_EQ(State(), "DownloadedState");
        Fire().Click();
        ASSERT_TRUE(AwaitState("EmptyState"));
        EXPECT_FALSE(Files::Exists(InstallerPath(FireFile)));

        Fire().Click();
        ASSERT_TRUE(AwaitState("InstalledState"));
        EXPECT_EQ(Files::ReadBytes(InstallerPath(FireFile)), served);
        // Clears the package away so that the next headset's round does not start from
        // InstalledState.
        app.Device().Packages().Uninstall(FireId);
    }
}

TEST_F(AppStates, AMalformedEntryIsLeftOutAndTheRestStay) {
    Launch("pico");
    InstallFire("1.2");
    const auto catalogue = app.GetAsset<AppInfoDataObject>("Catalogue");
    // Broken has versions that are not valid JSON and Bare has none at all. Both are dropped,
    // which leaves one status, for Fire.
    catalogue->SetAppInfoData(std::make_shared<std::vector<AppInfo>>(std::vector<AppInfo>{
        {.AppName = "Broken", .Versions = "{"}, {.AppName = "Bare"}, *catalogue->GetAppInfo("Fire")}));
    catalogue->Loaded();
    ASSERT_EQ(Statuses()->appStatusList.size(), 1u);
    EXPECT_EQ(State(), "InstalledState");
    EXPECT_THROW(Statuses()->IsAppInstalled("Broken"), JsonError);

    // The filter meets the same bad entries in the catalogue and has to get past them as well.
    // Fire remains because it is installed.
    CreateAsset<AppInfoDataInstalledFilter>()->Filter(catalogue);
    EXPECT_THAT(*catalogue->AppInfoData(), ElementsAre(testing::Field(&AppInfo::AppName, "Fire")));
    EXPECT_EQ(app.Logged("The catalogue's entry \"Broken\" is passed over"), 2);
}

TEST_F(AppStates, OfflineAClickOnlyShowsThePopup) {
    Launch("pico");
    sandbox.Stop();
    Fire().Click();
    const auto popup = app.GetAsset<ScriptableEvent>("ShowNoConnectionPopupEvent");
    EXPECT_TRUE(app.Await([&] { return popup->TimesRaised() == 1; })) << "the connection test lets the frames go on";
    EXPECT_EQ(State(), "EmptyState");
}

TEST_F(AppStates, AFailedUpdateInstallsNothingNotEvenAnOlderFileOfThatName) {
    InstallFire("1.2");
    // The older file has the very name that the update downloads to, so an install that went ahead
    // after the failed download would pick it up.
    Files::Replace(InstallerPath(FireFile), "an earlier build");
    Launch("pico");
    sandbox.Inject(std::string("GET ") + FirePath, Fault::CutShort(10));
    Fire().Update();
    ASSERT_TRUE(AwaitState("DownloadingState"));
    ASSERT_TRUE(AwaitState("InstalledState"));
    EXPECT_THAT(Record().pluginInstalls, IsEmpty());
    EXPECT_EQ(app.Logged("Download failed"), 2);
}

TEST_F(AppStates, AnInstallIsFinishedByItsStateAfterARefreshHasReplacedIt) {
    Launch("pico");
    // Holding the answer places the refresh between the request to install and its result. The
    // refresh puts EmptyState in place of the state that asked, and the late answer must still
    // lead to InstalledState.
    Script().holdsAnswers = true;
    Fire().Click();
    ASSERT_TRUE(app.Await([&] { return !Record().pluginInstalls.empty(); }));
    Fire().Click();
    EXPECT_EQ(State(), "DownloadingState") << "there is nothing left to cancel";
    Fire().UpdateState("Fire");
    EXPECT_EQ(State(), "EmptyState");

    Script().holdsAnswers = false;
    EXPECT_TRUE(AwaitState("InstalledState"));
}

TEST_F(AppStates, ASecondClickWhileTheConnectionIsTestedStartsNoSecondDownload) {
    Launch("pico");
    // Stalling the connection test keeps the first click in the gap before DownloadingState, where
    // a second click still meets EmptyState and looks like a first one.
    sandbox.Inject("GET " + Servers::Paths::ConnectionTest, Fault::Stall());
    // The log may already name EmptyState from the launch, so the later count is compared with
    // this one and not with 0.
    const int emptyStates = app.Logged("state is EmptyState");
    Fire().Click();
    app.RunFor(0.2f);
    Fire().Click(); // the first click's test has not answered yet
    sandbox.ClearFaults();
    ASSERT_TRUE(AwaitState("DownloadingState"));
    ASSERT_TRUE(AwaitState("InstalledState"));
    EXPECT_EQ(sandbox.Requests(std::string("GET ") + FirePath).size(), 1u);
    EXPECT_EQ(app.Logged("Download failed"), 0);
    EXPECT_EQ(app.Logged("state is EmptyState"), emptyStates) << "the download that runs is not lost from view";
}

TEST_F(AppStates, AListenerThatRefreshesAsTheDownloadBeginsDoesNotLoseIt) {
    Launch("pico");
    // Refreshes from inside the notice of the change, while the click is still being handled. The
    // device has neither package nor installer at that moment, which by itself would lead back to
    // EmptyState.
    const Spy changed(Statuses()->GetCurrentAppStatus("Fire")->OnStatusChanged,
                      [&](auto) { Fire().UpdateState("Fire"); });
    Fire().Click();
    EXPECT_TRUE(AwaitState("DownloadingState"));
    EXPECT_TRUE(AwaitState("InstalledState"));
}

TEST_F(AppStates, ADownloadOutlivesItsCatalogueAndStillInstalls) {
    Launch("pico");
    sandbox.Inject(std::string("GET ") + FirePath, Fault::StallAfter(10));
    Fire().Click();
    // Loads the catalogue anew while the transfer is stalled. The end is then read from the log,
    // since the status that began the download need not be the one that the catalogue now leads
    // to.
    LoadCatalogue();
    sandbox.ClearFaults();
    EXPECT_TRUE(app.Await([&] { return app.Logged("Fire state is InstalledState") == 1; }, 20));
}

TEST_F(AppStates, ADeclinedInstallLeavesItDownloadedAndWaitsForNoLaterFocus) {
    DownloadFire();
    Launch("pico");
    Script().confirmsInstaller = false;
    Fire().Click();
    app.Step(5);
    EXPECT_EQ(State(), "DownloadedState");
    // Losing and regaining the focus is what a system installer causes when it opens and closes.
    // The declined install is already settled, so this must not finish it a second time.
    App().SetFocus(false);
    App().SetFocus(true);
    EXPECT_EQ(app.Logged("HandleInstallFinished"), 1);
}

TEST_F(AppStates, ABusinessHeadsetWarnsForASecondAndThenWorksSilently) {
    DownloadFire();
    Launch("picobusiness");
    const Spy popup(Flag("GlassesOut")->OnValueChangedTo);
    Fire().Click();
    // The two runs add up to 1.1 seconds: at 0.9 nothing may be installed yet, and after 1.1 the
    // install is awaited.
    app.RunFor(0.9f);
    EXPECT_THAT(Record().silentInstalls, IsEmpty());
    app.RunFor(0.2f);
    EXPECT_TRUE(app.Await([&] { return State() == "InstalledState"; }));

    Fire().Uninstall();
    EXPECT_TRUE(app.Await([&] { return State() == "DownloadedState"; }));
    // The flag goes up and down once for the install and once more for the uninstall, so both give
    // the warning and both take it back.
    EXPECT_THAT(popup.Values(), ElementsAre(true, false, true, false));
}

} // namespace
} // namespace Zelvo::Testing
