/*
 * Checks the files that the hub writes for other programs to read: the language settings, the
 * instance data and the profile's e-mail and id. Each test prepares a folder, calls the writer and
 * compares the text on disk, because the exact form of these files is what their readers depend
 * on. A missing folder or a link in its place must lead to no file at all.
 */
#include "hub/HubTest.h"
#include "hub/launcher/InstanceInfo.h"
#include "hub/launcher/LauncherSettings.h"
#include "state/variables/IntVariable.h"
#include "state/variables/StringVariable.h"

#include <filesystem>

namespace Zelvo::Testing {
namespace {

using LauncherFiles = HubTest;

TEST_F(LauncherFiles, ChoosingALanguageRewritesTheSharedFileWhole) {
    // The file starts with a value that the hub did not set. After the change
    // DefaultSystemLanguage is null and not "fr": the old content is replaced, not merged. The spy
    // is made before the call, so exactly one event belongs to it.
    const std::string file =
        app.Folder().Write("device/Download/ZelvoConfig/LauncherSettings.json", R"({"DefaultSystemLanguage": "fr"})");
    const Spy changed(LauncherSettings::OnLanguageChanged());

    LauncherSettings::SetDefaultLanguage("ca");
    EXPECT_EQ(Files::ReadText(file), "{\n  \"DefaultLanguage\": \"ca\",\n  \"DefaultSystemLanguage\": null\n}");
    EXPECT_EQ(changed.Count(), 1);
}

TEST_F(LauncherFiles, TheInstanceFileIsWrittenWithoutALoadAndItsCodeIsNotLogged) {
    app.AddAssets("Code: { StringVariable: { _value: CODE-A } }");
    app.Load("[{ name: Info, components: [{ InstanceInfoManager: { clientCode: asset:Code } }] }]");
    // The name of the last user is left unset on purpose. Both calls of Set below then log the
    // message about lastUserName, which makes two, and the file gets an empty ProfileName.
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

    // The restart makes sure that the value of ProfileId comes from the file. A file cut down to
    // "{" makes the load fail, whereas a missing one counts as a success and is written anew with
    // null in its three fields.
    app.Restart();
    EXPECT_TRUE(app.Await(InstanceInfo::LoadDataAsync()));
    EXPECT_EQ(InstanceInfo::instance().ProfileId, "7");
    Files::Replace(file, "{");
    EXPECT_FALSE(app.Await(InstanceInfo::LoadDataAsync()));
    Files::Delete(file);
    EXPECT_TRUE(app.Await(InstanceInfo::LoadDataAsync()));
    EXPECT_EQ(Files::ReadText(file), R"({"ProfileId":null,"ProfileName":null,"ClientCode":null})");
}

// Another application may put a link to a folder of its own in the place of the shared settings' folder. The hub
// writes none of the files that it shares with the simulations through it, and names the link.
TEST_F(LauncherFiles, NothingIsWrittenThroughALinkInThePlaceOfTheSharedSettingsFolder) {
    const TemporaryFolder outside;
    const std::string link = app.Folder() / "device/Download/ZelvoConfig";
    // The parent folder has to exist first, since create_symlink makes no folders on the way to
    // the link.
    Files::CreateFolder(Path::Parent(link));
    std::filesystem::create_symlink(outside.Path(), link);
    LauncherSettings::SetDefaultLanguage("ca");
    // As the hub's content wires them.
    app.AddAssets(R"(
        Folder: StringVariable
        FolderBuilder: { CommonDataPathBuilderPlugin: { _subFolder: ZelvoConfig } }
        Email: { StringVariable: { _value: ana@x.test } }
        EmailWriter: { StringSerializePlugin: { _path: asset:Folder, _fileName: ProfileEmail.json, _access: OwnerOnly } }
        Id: { IntVariable: { _value: 42 } }
        IdWriter: { IntSerializePlugin: { _path: asset:Folder, _fileName: ProfileId.json } })");
    // The builder still gives the path of the link, so the two writers that follow are pointed
    // straight at it and must themselves refuse to write.
    app.GetAsset<StringVariable>("Folder")->ExecutePlugin(app.GetAsset<IScriptableVariablePlugin>("FolderBuilder"));
    EXPECT_EQ(app.GetAsset<StringVariable>("Folder")->Text(), link);
    app.GetAsset<StringVariable>("Email")->ExecutePlugin(app.GetAsset<IScriptableVariablePlugin>("EmailWriter"));
    app.GetAsset<IntVariable>("Id")->ExecutePlugin(app.GetAsset<IScriptableVariablePlugin>("IdWriter"));
    EXPECT_THAT(Files::ListRecursive(outside.Path()), IsEmpty());
    // These names are relative and so refer to the working directory. They would turn up there if
    // a refused folder were treated as an empty path and the bare file name were used.
    EXPECT_FALSE(Files::Exists("ProfileEmail.json"));
    EXPECT_FALSE(Files::Exists("ProfileId.json"));
    EXPECT_GE(app.Logged("Passed over folder: " + link + ". It is a link, which is not followed."), 2);
}

} // namespace
} // namespace Zelvo::Testing
