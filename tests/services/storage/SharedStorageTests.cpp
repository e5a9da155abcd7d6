/*
 * Drives the permission manager and the string-building plugins against a scripted desktop device
 * that plays the part of Android. A test changes the script, lets frames or seconds pass and reads
 * what the device recorded or which events came. The manager takes one of two paths by API level,
 * a settings screen or runtime permission requests, and repeats its request until the right is
 * given.
 */
#include "device/desktop/DesktopDevice.h"
#include "services/RegisterTypes.h"
#include "services/storage/PermissionManager.h"
#include "state/variables/StringVariable.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

using Utils::PermissionManager;

class SharedStorage : public testing::Test {
protected:
    TestApp app{{Services::RegisterTypes}};
    // A reference into the device, so a change made in the middle of a test is what the manager
    // meets at its next query.
    Devices::DeviceScript& script = app.Device().Script();
    Ref<PermissionManager> manager = SceneObject::Create("Rights")->AddComponent<PermissionManager>();
    std::string events;
    // The spies come after the manager they listen to and the string they write to, since members
    // are initialised in the order of declaration.
    Spy<> first{manager->OnAllPermissionGrantedFirstTimeEvent, [this] { events += "first "; }};
    Spy<> granted{manager->OnAllPermissionsGrantedEvent, [this] { events += "granted "; }};
};

TEST_F(SharedStorage, TheAllFilesScreenOpensEveryFiveSecondsUntilTheRightIsGiven) {
    script.isExternalStorageManager = false;
    manager->AskForPermissions();
    manager->AskForPermissions();
    app.RunFor(11);
    // Eleven seconds give openings at 0, 5 and 10. A second series started by the repeated call
    // would have made it six.
    ASSERT_EQ(app.Device().Record().intents.size(), 3U);
    EXPECT_EQ(app.Device().Record().intents[0].uri, "package:" + App().GetSettings().identifier);

    script.isExternalStorageManager = true;
    app.RunFor(5);
    manager->AskForPermissions();
    manager->AskForPermissions();
    // The running series reports "first granted" once the right is there. The two later calls add
    // one "granted" each, and "first" does not return.
    EXPECT_EQ(events, "first granted granted granted ");
}

TEST_F(SharedStorage, RuntimePermissionsAreAskedForUntilGivenAndReportedOnce) {
    script.sdkLevel = 29;
    script.missingPermissions = {"android.permission.READ_EXTERNAL_STORAGE",
                                 "android.permission.WRITE_EXTERNAL_STORAGE"};
    script.permissionAnswer = Devices::PermissionAnswer::Denied;
    manager->AskForPermissions();
    app.Step();
    // One frame of refusals already brings more than one request. The exact number is left open.
    EXPECT_GT(app.Device().Record().permissionRequests.size(), 1U);

    script.permissionAnswer = Devices::PermissionAnswer::Granted;
    app.Step(4);
    manager->AskForPermissions();
    // On this path a further call after the grant reports nothing more, unlike on the
    // settings-screen path, where each call is answered.
    EXPECT_EQ(events, "first granted ");

    // Level 30 belongs to neither path, so the call ends in a log entry and raises no event.
    script.sdkLevel = 30;
    manager->AskForPermissions();
    EXPECT_EQ(app.Logged("Not running in API level 31 or 29. Android API level: 30"), 1);
}

TEST_F(SharedStorage, PluginsBuildFoldersAndAddresses) {
    app.AddAssets(R"(
        Shared: { CommonDataPathBuilderPlugin: { _subFolder: ZelvoConfig } }
        Own: PersistentDataPathBuilderPlugin
        Url: { StringUrlBuilderPlugin: { urlProduction: live, urlDevelopment: trial } }
    )");
    const auto built = [&](const char* plugin) {
        // A new variable for each call keeps the result of one plugin from passing as that of
        // another.
        const auto text = CreateAsset<StringVariable>();
        text->ExecutePlugin(app.GetAsset<IScriptableVariablePlugin>(plugin));
        return text->Text();
    };

    EXPECT_EQ(built("Shared"), app.Folder() / "device/Download/ZelvoConfig");
    // Building the path also creates the folder, so a caller can write there at once.
    EXPECT_TRUE(Files::FolderExists(built("Shared")));
    EXPECT_EQ(built("Own"), App().PersistentDataPath());
    // Both addresses are set, and the production one is chosen here.
    EXPECT_EQ(built("Url"), "live");
}

} // namespace
} // namespace Zelvo::Testing
