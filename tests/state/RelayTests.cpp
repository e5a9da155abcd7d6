/*
 * Checks components that turn lifecycle, delays, random choice and build platform into events. The
 * scenes mark each event with a word in angle brackets, and Heard() returns the words raised since
 * it was last asked, in order. Most tests therefore alternate between causing something and
 * comparing what was heard, and an empty answer proves that nothing was raised in between.
 */
#include "StateTest.h"
#include "state/relays/EventExecution.h"
#include "state/relays/PlatformEvents.h"

namespace Zelvo::Testing {
namespace {

using Relays = StateTest;

// For random orders, where the set of words is fixed but their sequence is not.
std::string Sorted(const std::string& words) {
    std::vector<std::string> list = Split(words, " ");
    std::ranges::sort(list);
    return Join(list, " ");
}

TEST_F(Relays, FollowTheLifeOfTheirComponentAndOfTheApplication) {
    // The components stand in another order than their events are expected in, so the sequence
    // heard comes from the lifecycle and not from the declaration.
    Put(R"(SceneEventAfterUpdate: { _afterUpdate: <after> }, SceneEventOnUpdate: { _onUpdate: <frame> },
           SceneEventStart: { _start: <start> }, SceneEventOnEnable: { _onEnable: <enable> },
           SceneEventOnCreate: { _onCreate: <create> }, SceneEventOnDisable: { _onDisable: <disable> },
           SceneEventOnDestroy: { _onDestroy: <destroy> },
           AppStateEvents: { OnAppFocusEvent: <focus>, OnAppUnfocusEvent: <unfocus>,
                             OnAppPausedEvent: <pause>, OnAppUnpausedEvent: <resume> })");
    app.Step(2);
    EXPECT_EQ(Heard(), "create enable start frame after frame after");

    App().SetFocus(false);
    App().SetPaused(true);
    App().SetPaused(false);
    App().SetFocus(true);
    EXPECT_EQ(Heard(), "unfocus pause resume focus");

    app.Find("It")->SetActive(false);
    // An inactive object gets no frame, so this step adds no word.
    app.Step();
    app.Find("It")->SetActive(true);
    DestroyNow(app.Find("It"));
    // Becoming active again enables without a second create or start, and destruction disables
    // first.
    EXPECT_EQ(Heard(), "disable enable disable destroy");
}

TEST_F(Relays, APauseHoldsAnExecutionButNotADelayer) {
    Declare("Guard: { BoolVariableFlag: { _boolVariable: asset:Flag } }");
    Put(R"(PausableManager, EventDelayer: { events: [{ secondsDelay: 2, sceneEvent: <delayer> }] },
           EventExecution: { _events: [{ secondsDelay: 2, sceneEvent: <execution> },
                                       { secondsDelay: 2, flagCheckers: [asset:Guard], sceneEvent: <guarded> }] })");
    const auto startBoth = [&] {
        // A call by name reaches one component, here the EventDelayer, so the execution is fetched
        // by its type.
        Call("It", "InvokeAllEvents");
        app.Get<EventExecution>("It")->InvokeAllEvents();
    };
    startBoth();
    flag->SetValue(true); // too late: guards are asked only at the start
    app.RunFor(1);
    Call("It", "SetPausedTo", true);
    // Both events are due at 2 seconds. This stops at 1.9, and the next 0.2 passes the mark: the
    // delayer fires in spite of the pause and the execution does not.
    app.RunFor(0.9f);
    EXPECT_EQ(Heard(), "");
    app.RunFor(0.2f);
    EXPECT_EQ(Heard(), "delayer");
    app.RunFor(8.9f);
    Call("It", "SetPausedTo", false);
    // The execution had waited 1 second before the pause and has 1 left, however long the pause
    // was. It is silent after 0.9 and due within the next 0.2.
    app.RunFor(0.9f);
    EXPECT_EQ(Heard(), "");
    app.RunFor(0.2f);
    EXPECT_EQ(Heard(), "execution");

    // The guard would let its event through this time, yet nothing is heard: deactivation drops
    // everything pending, and activation does not bring it back.
    startBoth();
    app.RunFor(1);
    app.Find("It")->SetActive(false);
    app.Find("It")->SetActive(true);
    app.RunFor(5);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Relays, APauseReachesInactiveComponentsButNotLaterOnes) {
    Load("[{ name: It, components: [PausableManager] }, { name: Idle, active: false, components: [EventExecution] }]");
    Call("It", "SetPausedTo", true);
    EXPECT_TRUE(app.Get<EventExecution>("Idle")->IsPaused());
    // Pausing acts on the components present at that moment; one added later starts out running.
    EXPECT_FALSE(app.Find("It")->AddComponent<EventExecution>()->IsPaused());
    Call("It", "SetPausedTo", false);
    EXPECT_FALSE(app.Get<EventExecution>("Idle")->IsPaused());
}

TEST_F(Relays, AnExecutionRaisesOnlyWhileEnabled) {
    Put(R"(EventExecution: { _events: [{ sceneEvent: <now> }, { secondsDelay: -1, sceneEvent: <overdue> },
                                       { secondsDelay: 1, sceneEvent: <later> }] },
           EventExecutionDebug: { _logAllEvents: true, _debugExecuteIndex: 1 })");
    Call("It", "PauseObject");
    // Indices -1 and 3 are out of range and are ignored without a message. A delay of zero or less
    // raises at once, even while paused, and index 2 is left waiting its second.
    for (const int index : {-1, 3, 0, 1, 2}) Call("It", "InvokeEvent", index);
    EXPECT_EQ(Heard(), "now overdue");

    Call("It", "ResumeObject");
    Call("It", "SetEnabled", false);
    Call("It", "InvokeAllEvents");
    Call("It", "InvokeAllEventsRandom");
    // Long enough for the waiting event to come due if disabling had not dropped it. Both calls
    // made while disabled also raise nothing.
    app.RunFor(2);
    EXPECT_EQ(Heard(), "");

    Call("It", "SetEnabled", true);
    // Hands the debug component's logging switch to the execution. The events raised earlier were
    // not logged, so there is just one message at the end.
    Call("It", "UpdateLogValue");
    Call("It", "InvokeDebugIndexEvent");
    EXPECT_EQ(Heard(), "overdue");
    EXPECT_THAT(app.Messages(), ElementsAre("[EventExecution] It event executed"));
}

TEST_F(Relays, RandomChoicesAvoidRepeatsAndOnlyTheShuffleSkipsGuards) {
    // Index 1 counts as the last choice, so the first pick has to be a. With two events, avoiding
    // the last leaves one candidate, and the choice alternates.
    Put("EventExecution: { _events: [{ sceneEvent: <a> }, { sceneEvent: <b> }], _lastRandomEventIndex: 1 }");
    for (int i = 0; i < 6; ++i) Call("It", "InvokeRandomAndDifferentEvent");
    EXPECT_EQ(Heard(), "a b a b a b");

    Declare("Never: BoolFlag");
    Put("EventExecution: { _events: [{ sceneEvent: <a> }, { flagCheckers: [asset:Never], sceneEvent: <b> }] }");
    // With repeats avoided, four calls choose each event twice. The guard silences b but its turn
    // is still used up, so a is heard twice whichever comes first.
    for (int i = 0; i < 4; ++i) Call("It", "InvokeRandomEvent", true);
    EXPECT_EQ(Heard(), "a a");
    Call("It", "InvokeAllEventsRandom");
    EXPECT_EQ(Sorted(Heard()), "a b");

    // With a single event there is nothing else to choose, so the repeat is allowed.
    Put("EventExecution: { _events: [{ sceneEvent: <only> }] }");
    for (int i = 0; i < 2; ++i) Call("It", "InvokeRandomAndDifferentEvent");
    EXPECT_EQ(Heard(), "only only");
}

TEST_F(Relays, TheSupersededOnesStillWork) {
    Put(R"(RandomExecution: { _events: [<a>, <b>, <c>] }, SceneEventManual: { _manualEvent: <manual> },
           SequentialExecution: { _executeOnCreate: true, _events: [<first>, <second>] })");
    Call("It", "RaiseManualEvent");
    // A negative count raises nothing, and the 5 below is cut to the three events there are, each
    // raised once.
    Call("It", "ExecuteRandom", -1);
    EXPECT_EQ(Heard(), "first second manual");
    EXPECT_THAT(app.Messages(),
                ElementsAre("[SequentialExecution] Executing event 0", "[SequentialExecution] Executing event 1"));

    Call("It", "ExecuteRandom", 5);
    EXPECT_EQ(Sorted(Heard()), "a b c");
    score->SetValue(2);
    // The count may also come from a variable: 2 gives two different events out of three.
    Call("It", "ExecuteRandom", score);
    EXPECT_THAT(Sorted(Heard()), testing::AnyOf("a b", "a c", "b c"));
}

TEST_F(Relays, PlatformRelaysFireOnlyInTheirBuilds) {
    // The words follow the order in which the kinds are joined below. MacEditor has no relay of
    // its own and is the one row that expects Platform.
    const std::tuple<Platform, bool, std::string> builds[] = {
        {Platform::Android, false, "Android AndroidBuild Build"},
        {Platform::Android, true, "Android AndroidEditor Editor"},
        {Platform::Windows, false, "Windows WindowsBuild Build"},
        {Platform::Windows, true, "Windows WindowsEditor Editor"},
        {Platform::MacEditor, true, "Platform Editor"},
    };
    std::string components;
    for (const auto& kind :
         Split("Platform Android AndroidBuild AndroidEditor Windows WindowsBuild WindowsEditor Build Editor", " ")) {
        // Doubled braces are literal ones, and {0} puts the kind both in the component's name and
        // in its word.
        components += fmt::format("{0}Events: {{ OnPlatformEvent: <{0}> }}, ", kind);
    }
    for (const auto& [platform, isEditor, expected] : builds) {
        // The build has to be in place before the components are made, so the restart comes ahead
        // of Put.
        app.Restart(
            [&](Settings& settings) { std::tie(settings.platform, settings.isEditor) = std::tie(platform, isEditor); });
        Put(components);
        // The search by the common base finds all nine kinds, and each one decides for itself
        // whether the build is its own.
        for (const auto& relay : FindComponents<Utils::SceneEvents::PlatformEvents>()) relay->ExecuteEvent();
        EXPECT_EQ(Heard(), expected);
    }
}

} // namespace
} // namespace Zelvo::Testing
