/*
 * Runs HubUpdater on simulated headsets against a catalogue that announces a newer hub. An update
 * passes through a fixed order: the network check finishes, TryUpdate downloads the package into
 * the Installers folder, CheckUpdateReady raises the UpdateOffered flag if the file is there, and
 * InstallUpdate hands it to the device. The tests break that order or spoil one of its steps, then
 * look at the flag, the folder, the log and the device's record.
 */
#include "hub/LibraryTest.h"
#include "hub/installers/HubUpdater.h"

namespace Zelvo::Testing {
namespace {

struct HubUpdate : LibraryTest {
    static constexpr const char* NewFile = "ZelvoPlatform_Release_2.10.0.apk";

    HubUpdate() {
        app.AddAssets("{ NetworkChecked: ScriptableEvent, UpdateOffered: BoolVariable }");
        // The running hub is 2.3.0 and the catalogue announces 2.10.0. Compared as text the new
        // one would look older, since '1' sorts before '3', so an update is found only if the
        // parts are compared as numbers.
        app.Restart([](Settings& settings) { settings.version = "2.3.0"; });
        HubBuild() = BuildOf(App().GetSettings().identifier, "2.10.0", NewFile);
    }

    // Returned by reference, so that an assignment changes what the catalogue announces for the
    // hub. The tests assign before they launch.
    Servers::Build& HubBuild() { return content.catalogue[2].builds[0]; }

    // Fetches the updater again after the launch, so that a test which launches twice does not go
    // on with the one from the earlier scene.
    void LaunchUpdater(const std::string& headset = "pico") {
        Launch(headset, R"(
            - name: Updater
              components:
                - HubUpdater:
                    OnNetworkCheckerFinishCheck: asset:NetworkChecked
                    IsOnlineSession: asset:Online
                    appStatusObject: asset:Statuses
                    hubInfoObject: asset:HubInfo
                    updateViewVisibleVariable: asset:UpdateOffered
        )");
        updater = app.Get<HubUpdater>("Updater");
    }

    void FinishNetworkCheck() const { app.GetAsset<ScriptableEvent>("NetworkChecked")->Raise(nullptr); }

    // Set by LaunchUpdater, which has to run before a test uses it.
    Ref<HubUpdater> updater;
};

TEST_F(HubUpdate, ANewerHubIsDownloadedThenOfferedThenInstalledOnce) {
    LaunchUpdater();
    // An installer of the version now running. The list at the end of the test holds the new file
    // alone, so this one must have been removed by then.
    Files::Replace(InstallerPath("ZelvoPlatform_Release_2.3.0.apk"), "old");
    const Spy checked(updater->OnUpdateDownloadCheckFinished);
    updater->InstallUpdate(true); // no build is known yet
    updater->CheckUpdateReady();
    updater->TryUpdate();
    EXPECT_THAT(RequestLines(), IsEmpty());
    EXPECT_EQ(checked.Count(), 0);

    // TryUpdate above came too early and sent nothing. The event now lets that waiting check go
    // through without another call.
    FinishNetworkCheck();
    EXPECT_EQ(checked.Count(), 1);
    ASSERT_TRUE(app.Await([&] { return app.Logged("download finished with result -> True") == 1; }));
    // A finished download does not raise the flag by itself; the CheckUpdateReady that follows
    // does.
    EXPECT_FALSE(Flag("UpdateOffered")->Value());
    updater->CheckUpdateReady();
    EXPECT_TRUE(Flag("UpdateOffered")->Value());

    updater->InstallUpdate(true);
    // The record below must still hold a single install after this second call.
    updater->InstallUpdate(false);
    EXPECT_THAT(Record().pluginInstalls, ElementsAre(InstallerPath(NewFile)));
    app.Step(3);

    // After a new launch the update that was handed over is not offered again, although its file
    // still lies in the folder.
    LaunchUpdater();
    updater->CheckUpdateReady();
    EXPECT_FALSE(Flag("UpdateOffered")->Value());
    EXPECT_THAT(Files::List(DataPath("Installers"), "*.apk"), ElementsAre(InstallerPath(NewFile)));
}

TEST_F(HubUpdate, ACheckThatCanDoNothingStillFinishes) {
    const auto setVersions = [&](OptionalText versions) {
        app.GetAsset<AppInfoObject>("HubInfo")->appInfo = std::make_shared<AppInfo>(AppInfo{.Versions = versions});
    };
    // Pairs the line to be logged with the change that leads to it: the session goes offline, the
    // hub has no versions at all, the versions name quest alone while the launch is for pico, or
    // the text breaks off after its first brace and cannot be parsed.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Abort Download last version", [&] { Flag("Online")->SetValue(false); }},
        {"No data available", [&] { setVersions(std::nullopt); }},
        {"No update available", [&] { setVersions(R"({"variants": [{"platform": "quest", "version": "9"}]})"); }},
        {"HandleUpdateDownloadCheck: Exception", [&] { setVersions("{"); }},
    };
    for (const auto& [line, spoil] : cases) {
        SCOPED_TRACE(line);
        LaunchUpdater();
        FinishNetworkCheck();
        // Spoiled after the network check has finished, so that TryUpdate acts at once and meets
        // the changed state. The spy comes later still and counts just what TryUpdate raises.
        spoil();
        const Spy checked(updater->OnUpdateDownloadCheckFinished);
        updater->TryUpdate();
        EXPECT_EQ(checked.Count(), 1);
        EXPECT_EQ(app.Logged(line), 1);
        EXPECT_THAT(RequestLines(), IsEmpty());
    }
}

TEST_F(HubUpdate, AnUpdateNamedAsTheHubsOwnFilesNeitherReadsNorReplacesThem) {
    HubBuild() = BuildOf(App().GetSettings().identifier, "2.10.0", "token.txt");
    LaunchUpdater();
    // This file lies in the data folder itself and bears the name the catalogue gives to the
    // update. If CheckUpdateReady looked here instead of in Installers, it would take the tokens
    // for a finished download.
    Files::Replace(DataPath("token.txt"), "the user's tokens", Files::Access::OwnerOnly);
    updater->CheckUpdateReady();
    EXPECT_FALSE(Flag("UpdateOffered")->Value()) << "nothing has been downloaded";

    FinishNetworkCheck();
    updater->TryUpdate();
    ASSERT_TRUE(app.Await([&] { return app.Logged("download finished with result -> True") == 1; }));
    EXPECT_EQ(Files::ReadBytes(DataPath("token.txt")), "the user's tokens");
    updater->CheckUpdateReady();
    EXPECT_TRUE(Flag("UpdateOffered")->Value());
}

TEST_F(HubUpdate, ADamagedUpdateIsRemovedAndFetchedAfresh) {
    LaunchUpdater();
    const std::string served = Files::ReadBytes(serverFolder / NewFile);
    // As long as the real one, so that its size tells nothing.
    Files::Replace(InstallerPath(NewFile), std::string(served.size(), 'x'));
    updater->CheckUpdateReady();
    // The offer rests on the file being there and not on its content, so the damage comes to light
    // only when the file is installed.
    ASSERT_TRUE(Flag("UpdateOffered")->Value());
    updater->InstallUpdate(true);
    app.Step(3);
    EXPECT_FALSE(Files::Exists(InstallerPath(NewFile)));

    FinishNetworkCheck();
    updater->TryUpdate();
    ASSERT_TRUE(app.Await([&] { return app.Logged("download finished with result -> True") == 1; }));
    EXPECT_EQ(Files::ReadBytes(InstallerPath(NewFile)), served);
    updater->InstallUpdate(true);
    // One entry is from the damaged file and one from the fresh one. A guard against double
    // installs that stayed set after the failure would leave the count at 1.
    EXPECT_EQ(Record().pluginInstalls.size(), 2u) << "the next install is not refused for the first";
    ASSERT_TRUE(app.Await([&] { return !Record().ownReplacements.empty(); }));
}

TEST_F(HubUpdate, APackageOfAnotherVersionThanAnnouncedIsRefusedAndNotOfferedAgain) {
    // The catalogue announces 2.10.0, and what it serves is the hub's own package, of 0.0.1.
    WriteScriptPackage(serverFolder / NewFile, App().GetSettings().identifier, "0.0.1");
    for (const char* headset : {"pico", "picobusiness"}) {
        SCOPED_TRACE(headset);
        LaunchUpdater(headset);
        FinishNetworkCheck();
        updater->TryUpdate();
        ASSERT_TRUE(app.Await([&] { return Files::Exists(InstallerPath(NewFile)); }));
        updater->CheckUpdateReady();
        ASSERT_TRUE(Flag("UpdateOffered")->Value());

        updater->InstallUpdate(true);
        // The refused file is deleted, which leaves CheckUpdateReady nothing to offer at the end
        // of the round.
        ASSERT_TRUE(app.Await([&] { return !Files::Exists(InstallerPath(NewFile)); }));
        app.Step(3);
        EXPECT_THAT(Record().ownReplacements, IsEmpty());
        EXPECT_EQ(InstalledVersion(App().GetSettings().identifier), "");
        EXPECT_THAT(Record().refusals.back(), HasSubstr("is version '0.0.1' of '" + App().GetSettings().identifier +
                                                        "', not the version '2.10.0'"));
        // Index 4 of "pico" is its closing zero, and of "picobusiness" it is 'b', so one line is
        // expected in the first round and two in the second.
        EXPECT_EQ(app.Logged("is version '0.0.1'"), headset[4] == 0 ? 1 : 2) << "the device tells why";

        // Still true from the offer above. Unless it is lowered first, a check that left it alone
        // would look like a new offer.
        Flag("UpdateOffered")->SetValue(false);
        updater->CheckUpdateReady();
        EXPECT_FALSE(Flag("UpdateOffered")->Value()) << "it is not offered again as if it were ready";
    }
}

TEST_F(HubUpdate, TheFormerHubIsUninstalledOnlyWhereItIsOnAndroid) {
    LaunchUpdater();
    // Nothing is installed under the former name yet, so this call must leave no trace: the one
    // recorded uninstall belongs to the second call.
    updater->TryUninstallOldPlatform();
    InstallScriptPackage(app.Device(), "com.Zelvo.ZelvoPlatform", "1.0");
    updater->TryUninstallOldPlatform();
    EXPECT_THAT(Record().pluginUninstalls, ElementsAre("com.Zelvo.ZelvoPlatform"));

    app.Restart([](Settings& settings) { settings.platform = Platform::Windows; });
    LaunchUpdater();
    EXPECT_NO_THROW(updater->TryUninstallOldPlatform());
}

} // namespace
} // namespace Zelvo::Testing
