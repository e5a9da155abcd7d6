#include "hub/HubTest.h"
#include "hub/launcher/InstanceInfo.h"
#include "hub/launcher/LauncherSettings.h"

namespace Zelvo::Testing {
namespace {

using LauncherFiles = HubTest;

TEST_F(LauncherFiles, ChoosingALanguageRewritesTheSharedFileWhole) {
    const std::string file =
        app.Folder().Write("device/Download/ZelvoConfig/LauncherSettings.json", R"({"DefaultSystemLanguage": "fr"})");
    const Spy changed(LauncherSettings::OnLanguageChanged());
    // What killed writes of it left goes with the next write; what others keep beside it stays.
    const std::string left =
        app.Folder().Write("device/Download/ZelvoConfig/LauncherSettings.json.0123456789ab.tmp", "{");
    const std::string queued =
        app.Folder().Write("device/Download/ZelvoConfig/ExerciseRegistration.json.0123456789ab.tmp", "[");

    LauncherSettings::SetDefaultLanguage("ca");
    EXPECT_EQ(Files::ReadText(file), "{\n  \"DefaultLanguage\": \"ca\",\n  \"DefaultSystemLanguage\": null\n}");
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_FALSE(Files::Exists(left));
    EXPECT_TRUE(Files::Exists(queued));
}

TEST_F(LauncherFiles, TheInstanceFileIsWrittenWithoutALoadAndItsCodeIsNotLogged) {
    app.AddAssets("Code: { StringVariable: { _value: CODE-A } }");
    app.Load("[{ name: Info, components: [{ InstanceInfoManager: { clientCode: asset:Code } }] }]");
    App().GetPreferences().SetText("lastUserId", "7");
    const auto manager = app.Get<InstanceInfoManager>("Info");
    const std::string file = Path::Join(InstanceInfo::localLowZelvoPath(), InstanceInfo::fileName);

    manager->Set();
    EXPECT_FALSE(Files::Exists(file)) << "the folder is not the hub's to create";

    Files::CreateFolder(InstanceInfo::localLowZelvoPath());
    manager->Set();
    EXPECT_EQ(Files::ReadText(file), R"({"ProfileId":"7","ProfileName":"","ClientCode":"CODE-A"})");
    EXPECT_EQ(app.Logged("lastUserName is null or empty."), 2);
    EXPECT_EQ(app.Logged("CODE-A"), 0);

    app.Restart();
    EXPECT_TRUE(app.Await(InstanceInfo::LoadDataAsync()));
    EXPECT_EQ(InstanceInfo::instance().ProfileId, "7");
    Files::Replace(file, "{");
    EXPECT_FALSE(app.Await(InstanceInfo::LoadDataAsync()));
    Files::Delete(file);
    EXPECT_TRUE(app.Await(InstanceInfo::LoadDataAsync()));
    EXPECT_EQ(Files::ReadText(file), R"({"ProfileId":null,"ProfileName":null,"ClientCode":null})");
}

} // namespace
} // namespace Zelvo::Testing
