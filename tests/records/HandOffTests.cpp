#include "engine/ui/Gui.h"
#include "records/RecordsTest.h"
#include "records/handoff/FlowController.h"
#include "records/handoff/HubAppManager.h"
#include "records/handoff/HubLaunch.h"
#include "records/handoff/ProjectConfiguration.h"
#include "records/recorders/ExerciseManager.h"
#include "records/recorders/SessionManager.h"
#include "support/ScriptPackages.h"

namespace Zelvo::Testing {
namespace {

using namespace ProjectConfiguration;
using namespace ProjectConfiguration::HubApp;
using Devices::DeviceCall;

constexpr const char* Hub = "com.Zelvo.ZelvoPlatform";

class HandOff : public RecordsTest {
protected:
    HandOff() {
        app.AddAssets("{MachineID: {StringVariable: {_value: m/1}}, IsProduct: {BoolVariable: {_value: true}}}");
        InstallScriptPackage(app.Device(), Hub, "1.0.0");
        app.Device().Script().runsPrograms = false;
    }

    std::size_t Launches() { return app.Device().Record().intents.size(); }
    static Json KeptPath() { return JsonIn(HubAppManager::HubAppInfoPersistentPath())["AppPath"]; }
    Json UpdatedPath() {
        app.Await(HubAppManager::UpdateLocalHubAppDefinition());
        return KeptPath();
    }
};

TEST_F(HandOff, ASimulationFindsTheHubAndReturnsToItAfterEndingItsRecords) {
    app.Start("[]");
    ASSERT_TRUE(app.Await([] { return Files::Exists(HubAppManager::HubAppInfoPersistentPath()); }));
    EXPECT_EQ(KeptPath(), "/hub");
    EXPECT_EQ(sandbox.Requests().at(0).path, "/ZelvoAPI/Subscriptions/m%2F1/ClientCode");
    EXPECT_EQ(sandbox.Requests().at(1).path, "/ZelvoAPI/HubApps/C1/Forklift/AppPathWithProductName");

    Analytics::SessionManager::StartSession();
    const Spy ended(Analytics::SessionManager::Events().SessionFinished, [&] { EXPECT_EQ(Launches(), 0); });
    App().RequestQuit();
    app.Step(2);
    EXPECT_EQ(ended.Count(), 1);
    ASSERT_EQ(Launches(), 1);
    EXPECT_EQ(app.Device().Record().intents[0].packageId, Hub);
}

TEST_F(HandOff, WithoutAnAnswerTheFileBeginsAsTheSeedAndThenStays) {
    app.AddFile("streaming/Definitions/HubApp.json", R"({"AppPath": "/seed"})");
    sandbox.Inject("/ZelvoAPI/Subscriptions/**", Fault::Fail(500), 1);
    EXPECT_EQ(UpdatedPath(), "/seed");
    EXPECT_EQ(sandbox.Requests().size(), 1);
    EXPECT_EQ(UpdatedPath(), "/hub");

    sandbox.Inject("/ZelvoAPI/HubApps/**", Fault::Fail(404), 1);
    EXPECT_EQ(UpdatedPath(), "/hub");
    sandbox.SetContent({.clientCode = "..", .hubPath = "/elsewhere"});
    sandbox.ClearRequests();
    EXPECT_EQ(UpdatedPath(), "/hub");
    EXPECT_EQ(sandbox.Requests().size(), 1);
}

TEST_F(HandOff, AKeptFileThatIsDamagedIsSetAsideAndBeginsAgainAsTheSeed) {
    app.AddFile("streaming/Definitions/HubApp.json", R"({"AppPath": "/seed"})");
    const std::string kept = HubAppManager::HubAppInfoPersistentPath();
    for (const bool isAnswered : {false, true}) {
        SCOPED_TRACE(isAnswered);
        if (!isAnswered) sandbox.Inject("/ZelvoAPI/Subscriptions/**", Fault::Fail(500), 1);
        Files::Replace(kept, R"({"AppPath": )");
        EXPECT_EQ(UpdatedPath(), isAnswered ? "/hub" : "/seed");
        const auto aside = Files::List(Path::Parent(kept), "HubApp.json.corrupt-*");
        ASSERT_EQ(aside.size(), 1U);
        EXPECT_EQ(Files::ReadText(aside[0]), R"({"AppPath": )");
        EXPECT_EQ(app.Logged(kept + " is damaged"), isAnswered ? 2 : 1);
        Files::Delete(aside[0]);
    }
}

TEST_F(HandOff, TheHubIsLaunchedOnlyByAProductThatWantsItAndIsNoHub) {
    HubAppSettings::Current().LaunchOnQuit = false;
    Quit::QuitEvents::OnQuit();
    HubAppSettings::Current().LaunchOnQuit = true;
    SetFlag("IsProduct", false);
    Quit::QuitEvents::OnQuit();
    SetFlag("IsProduct", true);
    app.Device().Script().Fail(DeviceCall::LaunchIntentFor, "busy", 3);
    Quit::QuitEvents::OnQuit();
    EXPECT_EQ(Launches(), 0);
    Quit::QuitEvents::OnQuit();
    EXPECT_EQ(Launches(), 1);
    EXPECT_EQ(app.Logged("Second try"), 2);

    for (const char* identifier : {Hub, "com.Zelvo.ZelvoPlatformFinal"}) {
        app.Restart([&](Settings& settings) { settings.identifier = identifier; });
        Quit::QuitEvents::OnQuit();
        EXPECT_EQ(Launches(), 0);
    }
}

TEST_F(HandOff, APauseLaunchesTheHubOnlyWellAfterTheFocusWasLost) {
    app.Load("- {name: P, components: [HubExecOnPause]}");
    App().SetFocus(false);
    app.RunFor(0.25f);
    App().SetPaused(true);
    App().SetPaused(false);
    EXPECT_EQ(Launches(), 0);
    app.RunFor(0.1f);
    App().SetPaused(true);
    EXPECT_EQ(Launches(), 1);
}

TEST_F(HandOff, TheInstructorsButtonsEndTheExerciseAndChangeTheScene) {
    app.AddAssets("{Ended: ScriptableEvent, Next: {StringVariable: {_value: Again}}, Fade: ScriptableEvent}");
    app.AddScene("Again", "- name: Restarted");
    app.Load(R"(
        - { name: Finish, components: [Button] }
        - { name: Back, active: false, components: [Button] }
        - name: Flow
          components:
            - ScriptableEventListener: { scriptableEvents: [asset:Fade] }
            - SceneControl: { fadeToBlackRequest: asset:Fade, fadeToBlackCompletedListener: . }
            - FlowController: { finishExerciseButton: /Finish, backToLobbyButton: /Back, exerciseEndEvent: asset:Ended,
                                restartSceneName: asset:Next })");
    app.Step();
    const auto flow = app.Get<ZelvoXRTemplate::UI::FlowController>("Flow");
    Analytics::ExerciseManager::StartExercise("Lift", {}, "");
    flow->OnFinishExerciseButtonClicked();
    EXPECT_FALSE(app.Find("Finish")->IsActiveSelf());
    EXPECT_TRUE(app.Find("Back")->IsActiveSelf());
    EXPECT_TRUE(app.GetAsset<Utils::ScriptableEvents::ScriptableEvent>("Ended")->EventRaised());

    Analytics::ExerciseManager::StartExercise("Lift", {}, "");
    flow->OnRestartExerciseButtonClicked();
    EXPECT_THAT(Columns(RecordsOf("Exercise"), {"Conclusion"}),
                ElementsAre("EndedByInstructor", "RestartedByInstructor"));
    EXPECT_TRUE(app.RunUntil([] { return static_cast<bool>(SceneObject::Find("Restarted")); }));
}

TEST_F(HandOff, TheLanguageComesFromBesideThePersistentFolder) {
    app.AddAssets("Loaded: ScriptableEvent");
    const auto loaded = app.GetAsset<Utils::ScriptableEvents::ScriptableEvent>("Loaded");
    const auto start = [&] {
        app.Load("- {name: L, components: [ProjectConfigurationScriptableLoader: {currentLanguage: "
                 "asset:CurrentLanguage, onProjectConfigurationDataLoaded: asset:Loaded}]}");
        app.Step();
    };
    start();
    EXPECT_EQ(app.TakeExceptions().size(), 1);
    EXPECT_FALSE(loaded->EventRaised());

    Put(Path::Parent(App().PersistentDataPath()) + "/LauncherSettings.json", R"({"DefaultLanguage": "fr"})");
    start();
    EXPECT_EQ(app.GetAsset<StringVariable>("CurrentLanguage")->Text(), "fr");
    EXPECT_TRUE(loaded->EventRaised());
}

TEST_F(HandOff, OnlyADevelopmentBuildSaysSo) {
    for (const bool isDevelopment : {false, true}) {
        BecomeHub(isDevelopment);
        app.Load("- {name: B, components: [BuildTypeChecker, BuildTypeFlowChecker: {" +
                 Noting({"OnDebugBuild", "OnProductionBuild"}) + "}]}");
        app.Get<BuildTypeFlowChecker>("B")->Check();
        app.Step(2);
        EXPECT_THAT(Notes(), ElementsAre(isDevelopment ? "OnDebugBuild" : "OnProductionBuild"));
        EXPECT_EQ(Gui::Current().Controls().size(), isDevelopment ? 1 : 0);
    }
}

} // namespace
} // namespace Zelvo::Testing
