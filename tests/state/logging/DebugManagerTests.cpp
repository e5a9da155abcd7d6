/*
 * Tests the static logging functions: the prefix and folder taken from the caller's source path,
 * the filter by folder and class, the loading of that filter from a configurator asset, and the
 * log by categories. The filter is set for DebugManager as a whole, not for a single call, so a
 * test sets or declares it before it logs. The results are read from the messages the application
 * has collected.
 */
#include "../StateTest.h"
#include "state/helpers/Benchmark.h"

namespace Zelvo::Testing {
namespace {

using Logging = StateTest;
using Utils::Logging::ZelvoLogType;

TEST_F(Logging, ALinesPrefixAndFolderComeFromTheCallersPath) {
    // The folder starts at the first "Assets" in any case, which goes before "Packages" even if
    // that comes earlier, and backslashes become slashes. Only the last extension is cut off, so
    // Door.Alarm.cpp gives Door.Alarm. A path that starts with Assets, with no slash before it,
    // has no folder.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {R"(C:\work\Assets\Utils\Debugs\Door.Alarm.cpp)", "[Door.Alarm] x", "Assets/Utils/Debugs"},
        {"/p/Packages/a/assets/b/Assets/File.h", "[File] x", "assets/b/Assets"},
        {"/p/Packages/a/File", "[File] x", "Packages/a"},
        {"Assets/File.cpp", "[File] x", ""},
        {"", "[] x", ""},
    };
    for (const auto& [path, line, folder] : cases) {
        DebugManager::LogError("x", {}, {path});
        EXPECT_EQ(app.Messages(LogLevel::Error).back(), line);
        EXPECT_EQ(DebugManager::GetFolderPathFromFile(path), folder);
    }

    std::string builder = "x";
    // Given a pointer, the function writes the prefix into the string itself. The second call
    // therefore adds it to a text that already has one.
    DebugManager::Log(&builder);
    DebugManager::LogWarning(&builder);
    EXPECT_THAT(app.Messages(LogLevel::Warning), ElementsAre("[DebugManagerTests] [DebugManagerTests] x"));
}

TEST_F(Logging, TheFilterPassesALineByItsFolderOrItsClass) {
    const auto on = [](const char* name) { return Utils::DebugFilter{name, true}; };
    const std::string written = "[Door] x";
    const std::string byFolder = R"(Folder "Assets/hub/login" is not in debug settings. Skipping log.)";
    const struct {
        std::vector<Utils::DebugFilter> folders, classes;
        std::string expected;
    } cases[] = {
        {{}, {}, written},
        {{on("Assets/hub")}, {}, written},
        {{on(R"(Assets\hub\login)")}, {}, written},
        {{on("Assets/hu"), on("Assets/hub/"), on("assets/hub"), {"Assets/hub", false}}, {}, byFolder},
        {{}, {{"Door", false}, on("Door")}, written},
        {{}, {on("door")}, R"(Class "Door" is not in debug settings. Skipping log.)"},
        {{on("Assets/ui")}, {on("Door")}, written},
        {{on("Assets")}, {on("Gate")}, written},
        {{on("Assets/ui")},
         {on("Gate")},
         R"(Folder "Assets/hub/login" and class "Door" are not in debug settings. Skipping log.)"},
    };
    const auto settings = CreateAsset<Utils::DebugSettings>();
    DebugManager::SetSettings(settings);
    std::vector<std::string> expected;
    for (const auto& test : cases) {
        settings->debugFolders = test.folders;
        settings->debugClasses = test.classes;
        DebugManager::Log("x", {}, {"/Assets/hub/login/Door.cpp"});
        expected.push_back(test.expected);
    }
    // The settings of the last case still refuse the line, and now the skip message is left out as
    // well. Nothing is added to the expected lines for this call.
    settings->avoidPrintNotActiveOrNotExistingLogs = true;
    DebugManager::Log("x", {}, {"/Assets/hub/login/Door.cpp"});
    EXPECT_EQ(app.Messages(), expected);
}

TEST_F(Logging, OurOwnSourcesLieUnderAssetsAndTheFilterStaysLoaded) {
    Declare(R"(
        Filter: { DebugSettings: { debugFolders: [{ name: Assets/state/variables, enabled: true }] } }
        DebugConfigurator: { DebugConfigurator: { releaseSettings: asset:Filter } }
    )");
    app.Start("[{ name: It, components: [ZelvoComponentLogger] }]");
    // Nothing in the scene refers to the filter, so it could be lost here. The second message
    // below shows that it still applies.
    App().Assets().UnloadUnused();
    score->CopyTo(ratio);
    Call("It", "LogError", std::string("x"));
    EXPECT_THAT(app.Messages(),
                ElementsAre(HasSubstr("[ScriptableVariable] Type mismatch"),
                            R"(Folder "Assets/state/logging" is not in debug settings. Skipping log.)"));
}

TEST_F(Logging, WithoutAUsableConfiguratorEverythingIsWritten) {
    // The two calls meet different failures: first there is no configurator at all, then there is
    // one whose settings cannot be loaded. Each leaves a message, and the line after them is
    // written unfiltered.
    DebugManager::SetSettings();
    Declare("DebugConfigurator: { DebugConfigurator: { releaseSettings: asset:Missing } }");
    DebugManager::SetSettings();
    DebugManager::Log("x");
    EXPECT_THAT(app.Messages(),
                ElementsAre("DebugConfigurator not found in Resources. Using default settings.",
                            testing::StartsWith("Failed to load DebugConfigurator: "), "[DebugManagerTests] x"));
}

TEST_F(Logging, CategoriesAreShownByTheMaskAndStoredRegardless) {
    Declare("{ DebugLogType: { LogTypeConfiguration: { logType: 5 } }, DebugConfigurator: DebugConfigurator }");
    ZelvoDebug::Log("too early", "Zelvo.Networking.Client");
    app.Start("[]");

    ZelvoDebug::Log("hidden", "Zelvo.Networking.Client");
    // The list is shared with the log, not a copy: "hidden too" is added after this line and is
    // still found in it. "too early" is not, as it came before the start.
    const auto stored = ZelvoDebug::GetLogs(ZelvoLogType::Networking);
    ZelvoDebug::Log("hidden too", "Zelvo.Networking.Server");
    ZelvoDebug::LogWarning("grabbed", "Zelvo.Interaction.ZelvoSceneObject");
    ZelvoDebug::LogError("plain", "zelvo.Database");
    {
        // The time is reported when the object is destroyed. It needs a name to live to the end of
        // the block, and so to measure the 250 milliseconds.
        const Utils::Benchmarking::Benchmark benchmark("Loading");
        app.RunFor(0.25f);
    }
    EXPECT_THAT(app.Messages(), ElementsAre("[ZelvoDebug] <color=blue> InteractiveObjs</color>: grabbed",
                                            "[ZelvoDebug] plain", "[ZelvoDebug] Loading 250 miliseconds"));
    EXPECT_THAT(*stored, ElementsAre("hidden", "hidden too"));
    // The warning of this category was shown, yet it is not stored.
    EXPECT_THAT(*ZelvoDebug::GetLogs(ZelvoLogType::InteractiveObjs), IsEmpty());
}

} // namespace
} // namespace Zelvo::Testing
