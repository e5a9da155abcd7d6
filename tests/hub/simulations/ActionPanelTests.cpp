/*
 * Drives the panel of one simulation through download, installation, start, update and removal.
 * The fixture adds the variables that the panel reads and writes, and Open builds the buttons and
 * popup toggles and tells the panel that it is open. Tests click a button, wait for the status or
 * the set of visible buttons to change, and compare that with the requests, files and installs
 * recorded on the way. Server faults and changes on the device are brought in between the clicks.
 */
#include "hub/LibraryTest.h"
#include "hub/platform/ApplicationFocusController.h"
#include "hub/simulations/SimulationViewActions.h"
#include "hub/simulations/SimulationViewContent.h"

namespace Zelvo::Testing {
namespace {

struct ActionPanel : LibraryTest {
    ActionPanel() {
        // Locked reaches the panel through two conditions: IsLocked compares it with true, and
        // Blocked combines its conditions into the one the panel is given. Origin points at
        // Library, so going back is seen as Library turning true.
        app.AddAssets(R"(
            Openable: StringBoolDictionary
            StatusChanged: ScriptableEvent
            UpdatePopup: BoolVariable
            UninstallPopup: BoolVariable
            ObsoletePopup: BoolVariable
            Library: BoolVariable
            Origin: { AssetObjectVariable: { _value: asset:Library } }
            Locked: BoolVariable
            IsLocked: { BoolCondition: { variable: asset:Locked, _reference: true, _dispatchOnChange: true } }
            Blocked: { MultipleCondition: { conditions: [asset:IsLocked], _dispatchOnChange: true } }
            Title: StringVariable
            Description: StringVariable
            Version: StringVariable
        )");
    }

    void Open() {
        // Cancel is a child of Progress, so it can be clicked only while the progress image is
        // shown. Back, Extra and the two confirm toggles lie outside Panel, which keeps them out
        // of the text from Buttons.
        Launch("pico", R"(
            - name: Panel
              components:
                - SimulationViewActions:
                    startButton: Start
                    showUpdatePopup: Update
                    downloadButton: Download
                    installButton: Install
                    showUninstallPopup: Uninstall
                    cancelDownloadObject: Progress
                    downloadProgressImage: Progress
                    backButton: /Back
                    updatePopupUpdateToggle: /ConfirmUpdate
                    confirmUninstallToggle: /ConfirmUninstall
                    simulationViewApp: asset:Shown
                    appStatusObject: asset:Statuses
                    originalViewVariable: asset:Origin
                    updatePopupVisibleVariable: asset:UpdatePopup
                    uninstallPopupVisibleVariable: asset:UninstallPopup
                    isObsolescenceMessagePopupVisible: asset:ObsoletePopup
                    isAppManagementBlocked: asset:Blocked
                    OnAppStatusChanged: asset:StatusChanged
                    simulationsAvailablesOnStandalone: asset:Openable
                - CustomAppSimulationViewActions:
                    { customAppName: FIRE, customButton: /Extra, simulationViewApp: asset:Shown, appStatusObject: asset:Statuses }
                - SimulationViewConfigurator:
                    appStatusObject: asset:Statuses
                    simulationViewApp: asset:Shown
                    headerAppNameVariable: asset:Title
                    contentAppDescriptionVariable: asset:Description
                    contentAppVersionInstalled: asset:Version
              children:
                - { name: Start, components: [Toggle] }
                - { name: Update, components: [Toggle] }
                - { name: Download, components: [Toggle] }
                - { name: Install, components: [Toggle] }
                - { name: Uninstall, components: [Toggle] }
                - { name: Progress, components: [Image: { fillAmount: 0 }], children: [{ name: Cancel, components: [Toggle] }] }
            - { name: Back, components: [Toggle] }
            - { name: Extra, components: [Toggle] }
            - { name: ConfirmUpdate, components: [Toggle] }
            - { name: ConfirmUninstall, components: [Toggle] }
        )");
        SetOpen(true);
    }

    void SetOpen(bool isOpen) const { app.Get<SimulationViewActions>("Panel")->HandleViewActiveStateIs(isOpen); }
    // Names are joined by spaces in the order of the scene, as in "Start Uninstall".
    std::string Buttons() const { return ShownIn("Panel"); }
    float Fill() const { return app.Get<Image>("Progress")->FillAmount(); }
};

TEST_F(ActionPanel, ASimulationIsDownloadedInstalledLaunchedAndUninstalled) {
    Open();
    EXPECT_EQ(Buttons(), "Download");
    Click("Download");
    ASSERT_TRUE(AwaitState("DownloadingState"));
    EXPECT_EQ(Buttons(), "Download Progress");
    // The button stays visible during the download but cannot be pressed a second time.
    EXPECT_FALSE(app.Get<Toggle>("Download")->IsInteractable());

    ASSERT_TRUE(AwaitState("InstalledState"));
    EXPECT_THAT(RequestLines(),
                ElementsAre("GET /generate_204", std::string("HEAD ") + FirePath, std::string("GET ") + FirePath));
    EXPECT_EQ(Fill(), 1);
    // The finished download leaves no temporary file behind.
    EXPECT_THAT(Files::List(App().PersistentDataPath(), "tmp_*"), IsEmpty());
    EXPECT_THAT(Record().pluginInstalls, ElementsAre(InstallerPath(FireFile)));
    EXPECT_EQ(Buttons(), "Start Uninstall");
    EXPECT_EQ(app.GetAsset<ScriptableEvent>("StatusChanged")->TimesRaised(), 2);

    Click("Start");
    EXPECT_THAT(Record().intents, ElementsAre(testing::Field(&Devices::Intent::packageId, FireId)));
    // Read afresh from the file, which proves that the marks were on disk when the other app took
    // over. The sum is 2 when both are 1.
    const Preferences saved(DataPath("preferences.json"));
    EXPECT_EQ(saved.GetInt("UserBackFromOtherApp") + saved.GetInt("ExecutionFromSimulationMode"), 2);
    // The hub has to be in front again before the next click.
    app.Device().ReturnToFront();
    app.Step(3);

    Click("Uninstall");
    EXPECT_TRUE(Flag("UninstallPopup")->Value());
    Click("ConfirmUninstall");
    // Uninstalling leads back to the downloaded state and not to the empty one, so the panel
    // offers Install without another download.
    ASSERT_TRUE(AwaitState("DownloadedState"));
    EXPECT_EQ(Buttons(), "Install");
    Click("Back");
    EXPECT_TRUE(Flag("Library")->Value());
}

TEST_F(ActionPanel, ADownloadThatIsCancelledOrRefusedLeavesItAsItWas) {
    Open();
    SetOpen(true); // a second opening must not make one click two
    // The server stalls after the first bytes, so the progress rises above 0 and then holds, and
    // the click on Cancel comes in the middle of a download.
    sandbox.Inject(std::string("GET ") + FirePath, Fault::StallAfter(100));
    Click("Download");
    ASSERT_TRUE(app.Await([&] { return Fill() > 0; }));
    Click("Cancel");
    ASSERT_TRUE(AwaitState("EmptyState"));
    EXPECT_THAT(Files::List(DataPath("Installers"), "*.apk"), IsEmpty());

    sandbox.Inject(std::string("HEAD ") + FirePath, Fault::Fail(404));
    Click("Download");
    // The state is EmptyState before and after this attempt, so waiting for it would prove
    // nothing. The second error message marks the end: one comes from the cancelled download, one
    // from the refused one.
    EXPECT_TRUE(app.Await([&] { return app.Messages(LogLevel::Error).size() == 2; }));
    EXPECT_EQ(State(), "EmptyState");
    EXPECT_EQ(Buttons(), "Download");
    EXPECT_THAT(app.Messages(LogLevel::Error), ElementsAre("Download failed", "Download failed"));
}

TEST_F(ActionPanel, AnUpdateTakesTheStartButtonsPlaceUntilItIsInstalled) {
    // Versions are compared part by part: 1.10 is newer than 1.2 because 10 is greater than 2,
    // though as plain text or as a decimal it would be older.
    InstallFire("1.2");
    Open();
    app.Get<SimulationViewConfigurator>("Panel")->Configure();
    EXPECT_EQ(TextVariable("Title")->Text() + " " + TextVariable("Version")->Text(), "Fire drill 1.2");
    // Start is missing while the update is on offer, and returns in the wait below once it is
    // installed.
    EXPECT_EQ(Buttons(), "Update Uninstall");
    Click("Update");
    EXPECT_TRUE(Flag("UpdatePopup")->Value());
    Click("ConfirmUpdate");
    EXPECT_TRUE(app.Await([&] { return Buttons() == "Start Uninstall"; }, 20));
    EXPECT_EQ(InstalledVersion(), "1.10");
}

TEST_F(ActionPanel, NothingStartsWhileItIsBlockedOrNotForThisHeadset) {
    InstallFire("1.10");
    Open();
    Flag("Locked")->SetValue(true);
    // Hidden buttons are checked too, since the block must hold whichever of them is shown.
    for (const char* button : {"Start", "Update", "Download", "Install"}) {
        EXPECT_FALSE(app.Get<Toggle>(button)->IsInteractable()) << button;
    }
    // The lock is lifted first, so that it is the entry in Openable and not the block that keeps
    // Start from launching anything.
    Flag("Locked")->SetValue(false);
    app.GetAsset<StringBoolDictionary>("Openable")->Value.Set("Fire", false);
    Click("Start");
    EXPECT_TRUE(Flag("ObsoletePopup")->Value());
    EXPECT_THAT(Record().intents, IsEmpty());
}

TEST_F(ActionPanel, ItFollowsTheDeviceWhileItIsOpenAndLetsGoOfWhatItWatched) {
    Open();
    EXPECT_TRUE(app.Find("Extra")->IsActiveSelf());
    InstallFire("1.10");
    // The panel looks at the device about every ten seconds: after 9.5 the install goes unnoticed,
    // after 10.5 it shows.
    app.RunFor(9.5f);
    EXPECT_EQ(Buttons(), "Download");
    app.RunFor(1);
    EXPECT_EQ(Buttons(), "Start Uninstall");

    // The name changes before the panel closes, so it must let go of the status it subscribed to,
    // that of Fire, and not of the one the new name would lead to.
    TextVariable("Shown")->SetValue("Unknown");
    SetOpen(false);
    EXPECT_EQ(Statuses()->GetCurrentAppStatus("Fire")->OnStatusChanged.ListenerCount(), 0);
    EXPECT_EQ(ApplicationFocusController::ApplicationFocusEvent().ListenerCount(), 0);
    SetOpen(true);
    // Longer than one interval, so the regular look at the device also runs with an unknown
    // simulation and must leave the panel without buttons.
    app.RunFor(11);
    EXPECT_EQ(Buttons(), "");
    EXPECT_FALSE(app.Find("Extra")->IsActiveSelf());
}

} // namespace
} // namespace Zelvo::Testing
