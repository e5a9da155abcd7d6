/*
 * Saves variables and lists to files and loads them back through plugin assets. The fixture
 * declares one plugin for each direction and format, all aimed at the test's folder. Execute hands
 * a plugin to a variable, which runs it on itself, and Bytes shows what reached the disk. The
 * later cases cover damaged files, failing writes and variables of another type.
 */
#include "StateTest.h"
#include "base/files/FileFaults.h"
#include "state/collections/StringList.h"

namespace Zelvo::Testing {
namespace {

class Plugins : public StateTest {
protected:
    Plugins() {
        // The path is known only at run time, so this asset goes through fmt, where doubled braces
        // yield single ones.
        Declare(fmt::format("Folder: {{ StringVariable: {{ _value: '{}' }} }}", app.Folder().Path()));
        // SaveAstray aims at a subfolder that is not created, so that its write fails. Forward
        // passes its call on to SaveInt, and Nowhere has no target to pass it to.
        Declare(R"(
            Names: StringList
            SaveInt: { IntSerializePlugin: { _path: asset:Folder, _fileName: int } }
            LoadInt: { IntDeserializePlugin: { _path: asset:Folder, _fileName: int } }
            SaveText: { StringSerializePlugin: { _path: asset:Folder, _fileName: text } }
            LoadText: { StringDeserializePlugin: { _path: asset:Folder, _fileName: text } }
            SaveList: { StringListSerializePlugin: { _path: asset:Folder, _fileName: list } }
            LoadList: { StringListDeserializePlugin: { _path: asset:Folder, _fileName: list } }
            SaveLines: { StringListSerializeAsLogPlugin: { _path: asset:Folder, _fileName: lines } }
            SaveAstray: { IntSerializePlugin: { _path: asset:Folder, _fileName: missing/int } }
            Forward: { ActionCallerPluginAsset: { _targetPlugin: asset:SaveInt } }
            Nowhere: ActionCallerPluginAsset
        )");
    }

    // The call goes to the variable with the plugin as its argument, not the other way round.
    void Execute(const std::string& variable, std::string_view plugin) {
        Call("asset:" + variable, "ExecutePlugin", app.GetAsset<Asset>(plugin));
    }
    std::string Bytes(std::string_view name) const { return Files::ReadBytes(app.Folder() / name); }
};

TEST_F(Plugins, WhatOneRunSavesTheNextLoads) {
    score->SetValue(42);
    for (const std::string name : {"a", "b"}) Call("asset:Names", "AddItem", name);
    Execute("Score", "Forward");
    Execute("Names", "SaveList");
    Execute("Names", "SaveLines");
    EXPECT_EQ(Bytes("int"), "42");
    EXPECT_EQ(Bytes("list"), R"(["a","b"])");
    // The log format writes bare items with a newline after each one, the last included, where
    // SaveList writes a JSON array.
    EXPECT_EQ(Bytes("lines"), "a\nb\n");

    // The files outlast the restart. Loading runs from the scene's creation event, and the text
    // must show the loaded 42 without any further prompting.
    app.Restart();
    Put(R"(Text, IntVariableToText: { _scriptableVariable: asset:Score },
           SceneEventOnCreate: { _onCreate: [{ target: asset:Score, call: ExecutePlugin, with: asset:LoadInt },
                                             { target: asset:Names, call: ExecutePlugin, with: asset:LoadList }] })");
    EXPECT_EQ(Shown(), "42");
    EXPECT_THAT(app.GetAsset<StringList>("Names")->Items(), ElementsAre("a", "b"));
    EXPECT_THAT(app.Messages(), IsEmpty());
}

TEST_F(Plugins, ASceneCanRunOneAgainOnItsLastVariable) {
    // These two runs bind SaveInt to Score and LoadInt to Limit. Serialize and Deserialize below
    // take no variable and use the one from the last run, so the 7 travels from Score to Limit.
    Execute("Score", "SaveInt");
    Execute("Limit", "LoadInt");
    score->SetValue(7);
    Call("asset:SaveInt", "Serialize");
    Call("asset:LoadInt", "Deserialize");
    EXPECT_EQ(limit->Value(), 7);
}

TEST_F(Plugins, TextKeepsItsEscapesAndItsAbsence) {
    // Empty and absent texts must stay distinct: one is saved as two quotes, the other as null.
    // The quote and the newline are escaped, while ñ is written as it is.
    const std::pair<OptionalText, std::string> cases[] = {
        {"a\"ñ\n", R"("a\"ñ\n")"}, {"", R"("")"}, {std::nullopt, "null"}};
    for (const auto& [value, bytes] : cases) {
        word->SetValue(value);
        Execute("Word", "SaveText");
        EXPECT_EQ(Bytes("text"), bytes);
        // Overwrites the value so that a load that did nothing could not pass.
        word->SetValue("other");
        Execute("Word", "LoadText");
        EXPECT_EQ(word->Value(), value);
    }
}

TEST_F(Plugins, AMissingOrDamagedFileLeavesTheValue) {
    score->SetValue(5);
    Execute("Score", "LoadInt");
    // A file that does not exist is an ordinary log entry, not an error.
    EXPECT_THAT(app.Messages(LogLevel::Log), ElementsAre("[DeserializePlugin] Score cannot be found"));

    // Each is kept aside, named, for the next save to begin anew.
    const std::string file = app.Folder() / "int";
    // Covers an empty file, trailing characters, null, another JSON type, and a number above
    // 2147483647, the largest 32-bit int.
    for (int failures = 0; const char* bytes : {"", "4x", "null", "[1]", "99999999999"}) {
        app.Folder().Write("int", bytes);
        Execute("Score", "LoadInt");
        // The count goes up here, once per pass, and the next check relies on the new value, so
        // their order matters.
        EXPECT_EQ(app.Logged("[DeserializePlugin] Score cannot be loaded"), ++failures) << bytes;
        EXPECT_EQ(app.Logged(file + " is damaged"), failures) << bytes;
        EXPECT_FALSE(Files::Exists(file)) << bytes;
        const auto aside = Files::List(app.Folder().Path(), "int.corrupt-*");
        // Stops the test here if the count is wrong, because aside[0] is read next.
        ASSERT_EQ(aside.size(), 1U) << bytes;
        EXPECT_EQ(Files::ReadBytes(aside[0]), bytes);
        // Without this, the next pass would find two files set aside.
        Files::Delete(aside[0]);
    }
    EXPECT_EQ(score->Value(), 5);
}

TEST_F(Plugins, AFailedWriteKeepsTheOldFile) {
    Execute("Score", "SaveInt");
    score->SetValue(1);
    for (const FileOperation failing : {FileOperation::Write, FileOperation::Sync, FileOperation::Rename}) {
        // Fails one kind of operation with ENOSPC and lets the others through. The object lives
        // for one pass, so the saving has to happen inside the loop.
        const FileFaults faults(
            [&](FileOperation operation, const std::string&) { return operation == failing ? ENOSPC : 0; });
        Execute("Score", "SaveInt");
        // The 0 saved at first survives in all three passes, even when the failure comes as late
        // as the rename; the new 1 must not show.
        EXPECT_EQ(Bytes("int"), "0");
    }
    EXPECT_EQ(app.Logged("No space left"), 3);
    Execute("Score", "SaveAstray");
    // Three failures from the loop and one from the absent subfolder make 4.
    EXPECT_EQ(app.Logged("[SerializePlugin] Score cannot be persisted"), 4);

    // No faults are active any more, but Names is empty, and this plugin reports an empty list
    // instead of writing an empty file.
    Execute("Names", "SaveLines");
    EXPECT_EQ(app.Logged("[StringListSerializeAsLogPlugin] Names cannot be persisted"), 1);
    // Nothing else is left behind, neither half-written files nor lines.
    EXPECT_THAT(Files::List(app.Folder().Path()), ElementsAre(app.Folder() / "int"));
}

TEST_F(Plugins, AnotherTypeIsIgnoredAndAMissingTargetReported) {
    // Ratio is not an int variable, so both plugins pass it over in silence: no file appears, and
    // the load does not report a missing one either.
    Execute("Ratio", "SaveInt");
    Execute("Ratio", "LoadInt");
    Execute("Score", "Nowhere");
    EXPECT_THAT(Files::List(app.Folder().Path()), IsEmpty());
    EXPECT_THAT(app.Messages(),
                ElementsAre("[ActionCallerPlugin] Target plugin is null on 'Nowhere'. Nothing will be executed."));
}

} // namespace
} // namespace Zelvo::Testing
