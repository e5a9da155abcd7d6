/*
 * Checks how a raise travels from a channel to its listeners and what the channel remembers of it.
 * Some tests register plain listeners in code to observe order, changes during a raise and
 * allocations. Others load components that wait for combinations of channels and then fire an
 * outcome. The history is read back to see who sent and who received a raise, and loads and
 * unloads show which state survives them.
 */
#include "StateTest.h"
#include "support/HeapPeak.h"

#include <random>

namespace Zelvo::Testing {
namespace {

class Channels : public StateTest {
protected:
    /// Raises Bell, Horn and Siren by their initials.
    void Raise(std::string_view initials) {
        // Every letter other than b and h raises Siren, so a mistyped initial is not noticed here.
        for (const char initial : initials) (initial == 'b' ? bell : initial == 'h' ? horn : siren)->Raise(nullptr);
    }

    // Gives the parties of the latest raise as "name:ROLE", in the order they were logged. The
    // channel must have at least one record, since back() on an empty history is undefined.
    static std::string LastRecord(Ref<ScriptableEvent> channel) {
        std::vector<std::string> parties;
        // The local keeps the records alive for the whole loop.
        const auto records = channel->HistoricRecord();
        for (const auto& log : records.back().logList) {
            parties.push_back(log.sceneObjectName + ":" + EnumName(log.event_User));
        }
        return Join(parties, " ");
    }
};

// A listener that counts its calls and can run an action during a raise. Without an object it
// leaves no RECEIVER entry in the history. The channel is given its address, so it has to stay in
// place while registered.
struct Hearer : Tracked, IScriptableEventListener {
    explicit Hearer(
        std::function<void()> action = [] {}, Ref<SceneObject> object = nullptr)
        : then(std::move(action)), standsFor(object) {}

    Ref<SceneObject> MySceneObject() const override { return standsFor; }
    void OnEventRaised(Ref<ScriptableEvent>, Ref<Object>) override {
        // Counted before the action, so that a call whose action throws still counts.
        ++count;
        then();
    }

    std::function<void()> then;
    Ref<SceneObject> standsFor;
    int count = 0;
};

// The chain is score, condition, checker, transmitter, Bell, listener, logger, and each link is
// wired by text alone. The test touches the score and the clock and nothing in between.
TEST_F(Channels, AWiredChainRunsFromAVariableToADelayedLogLine) {
    Declare(R"(
        Won:
          IntCondition: { variable: asset:Score, _reference: 3, operand: HIGHER_OR_EQUAL, _dispatchOnChange: true }
    )");
    Load(R"(
        - name: It
          components:
            - Text
            - IntVariableToText: { _scriptableVariable: asset:Score }
            - ScriptableEventTransmitter: { scriptableEvents: [asset:Bell] }
            - ConditionChecker:
                condition: asset:Won
                _dispatchOnConditionChecked: true
                OnConditionCheckSuccess: [{ call: ScriptableEventTransmitter.Transmit }]
        - name: Judge
          components:
            - ZelvoComponentLogger
            - ScriptableEventListener:
                scriptableEvents: [asset:Bell]
                conditions_type: ANY
                outcomeDelay: 2
                eventsOutcome: [{ call: ZelvoComponentLogger.LogInfo, with: won }]
    )");
    // The score passes 1 and 2 without effect and meets the condition at 3, hence a single raise.
    for (int i = 0; i < 3; ++i) score->ModifyValueBy(1);
    EXPECT_EQ(Shown(), "3");
    ASSERT_EQ(bell->TimesRaised(), 1);
    EXPECT_EQ(LastRecord(bell), "It:SENDER Judge:RECEIVER");
    // Hour, minute, second and millisecond, without padding.
    EXPECT_EQ(bell->HistoricRecord().back().date, "10:0:0:0");

    // The two runs stop at 1.9 and 2.1 seconds, on either side of the delay of 2.
    app.RunFor(1.9f);
    EXPECT_THAT(app.Messages(), IsEmpty());
    app.RunFor(0.2f);
    EXPECT_THAT(app.Messages(), ElementsAre("[ZelvoComponentLogger] won"));

    // At 4 the condition holds again and Bell is raised again, but the listener has already had
    // its one outcome. It is no longer recorded as a receiver and logs nothing more.
    score->ModifyValueBy(1);
    app.RunFor(3);
    EXPECT_EQ(bell->TimesRaised(), 2);
    EXPECT_EQ(LastRecord(bell), "It:SENDER");
    EXPECT_EQ(app.Logged("won"), 1);
}

TEST_F(Channels, OnlyWhatIsKeptSurvivesASceneChange) {
    Declare(R"(
        Kept: { IntVariable: { _value: 3, _keepValueBetweenScenes: true } }
        Lasting: { ScriptableEvent: { persistBetweenScenes: true } }
    )");
    Put(R"(ScriptableEventListener:
             { scriptableEvents: [asset:Bell, asset:Lasting], eventsOutcome: <both>, unlimitedOutcome: true })");
    // The listener has to outlive the load, so that the raises after it show its subscriptions
    // still working.
    app.Find("It")->KeepAcrossLoads();
    const auto kept = App().Assets().LoadForReference("Kept").As<IntVariable>();
    const auto lasting = App().Assets().LoadForReference("Lasting").As<ScriptableEvent>();
    kept->SetValue(7);
    bell->Raise(nullptr);
    lasting->Raise(nullptr);

    Load("[]");
    App().Assets().UnloadUnused();
    EXPECT_EQ(kept->Value(), 7);
    // Bell loses its count and its raised state with the scene, while Lasting keeps its single
    // raise.
    EXPECT_EQ(std::pair(bell->TimesRaised(), lasting->TimesRaised()), std::pair(0, 1));
    EXPECT_FALSE(bell->EventRaised());

    // With no record to add to, the call leaves the history empty and does not start a new record.
    bell->AddToLastRecord(kept, ScriptableEvent::Event_User::RECEIVER);
    EXPECT_THAT(bell->HistoricRecord(), IsEmpty());

    bell->Raise(nullptr);
    lasting->Raise(nullptr);
    // The first "both" comes from the raises before the load and the second from those after it.
    // The outcome is unlimited, so it can fire twice.
    EXPECT_EQ(Heard(), "both both");

    const Spy changed(kept->OnValueChanged);
    const IntVariable& unloaded = *kept; // its memory lasts until the frame ends
    // Unloading takes the value from 7 back to the declared 3, even for a variable that keeps its
    // value between scenes, and does so without raising OnValueChanged.
    App().Assets().UnloadAll();
    EXPECT_EQ(unloaded.Value(), 3);
    EXPECT_EQ(changed.Count(), 0);
}

TEST_F(Channels, AChannelThatPersistsKeepsOnlyTheLatestRaises) {
    Declare("Lasting: { ScriptableEvent: { persistBetweenScenes: true } }");
    const auto lasting = App().Assets().LoadForReference("Lasting").As<ScriptableEvent>();
    // The named sender makes the oldest record recognisable. With MaxHistoricRecords + 2 raises in
    // all, the first two records must be gone, so the front is an anonymous one, while TimesRaised
    // still counts every raise.
    lasting->Raise(score);
    for (std::size_t i = 0; i < ScriptableEvent::MaxHistoricRecords; ++i) lasting->Raise(nullptr);
    lasting->Raise(flag);

    EXPECT_EQ(lasting->HistoricRecord().size(), ScriptableEvent::MaxHistoricRecords);
    EXPECT_EQ(lasting->HistoricRecord().front().logList.front().sceneObjectName, "anonym");
    EXPECT_EQ(lasting->HistoricRecord().back().logList.front().sceneObjectName, flag->Name());
    EXPECT_EQ(lasting->TimesRaised(), static_cast<int>(ScriptableEvent::MaxHistoricRecords) + 2);
}

TEST_F(Channels, ARaiseGoesToThoseWhoListenedWhenItBeganWhateverTheyDo) {
    Hearer removed, added;
    // Changes the list in the middle of a raise and then throws. The listener after it must still
    // be called, and the error must be logged without reaching the code that raised.
    Hearer meddler([&] {
        bell->UnregisterListener(removed);
        bell->RegisterListener(added);
        throw std::runtime_error("broken");
    });
    // Registered twice, the second hearer is still called once per raise.
    for (Hearer* hearer : {&meddler, &removed, &removed}) bell->RegisterListener(hearer);

    Raise("b");
    EXPECT_EQ(std::pair(removed.count, added.count), std::pair(1, 0));
    EXPECT_EQ(LastRecord(bell), "anonym:SENDER");
    EXPECT_THAT(app.Messages(LogLevel::Error),
                ElementsAre(testing::StartsWith(
                    "[ScriptableEvent] Exception in listener unknown while handling event [Bell]: broken\n")));

    // The changes made during the first raise take effect now: one hearer stays at 1 and the other
    // goes from 0 to 1.
    Raise("b");
    EXPECT_EQ(std::pair(removed.count, added.count), std::pair(1, 1));
}

TEST_F(Channels, ListenersThatComeAndGoInAnyOrderAreHeardOnceEachInTheOrderTheyCame) {
    // Enough of them that the list finds them through its index, and leaves gaps that it closes later.
    constexpr int Count = 300;
    std::vector<int> heard;
    // Held by pointer, so that a hearer keeps its address while the vector grows.
    std::vector<std::unique_ptr<Hearer>> hearers;
    for (int i = 0; i < Count; ++i) {
        hearers.push_back(
            std::make_unique<Hearer>([&heard, i] { heard.push_back(i); }, SceneObject::Create(fmt::format("L{}", i))));
    }
    std::vector<int> expected; // as the channel should hold them
    // The standard fixes the numbers this engine gives for a seed, so a failing round can be
    // repeated. Drawing them with % keeps that true across libraries, which a standard
    // distribution would not.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        for (int change = 0; change < 100; ++change) {
            const int i = static_cast<int>(random() % Count);
            if (random() % 2) {
                bell->RegisterListener(hearers[i].get());
                // Registering again keeps the first place, while leaving and coming back moves a
                // listener to the end.
                if (std::ranges::find(expected, i) == expected.end()) expected.push_back(i);
            } else {
                bell->UnregisterListener(hearers[i].get());
                std::erase(expected, i);
            }
        }
        heard.clear();
        Raise("b");
        ASSERT_EQ(heard, expected) << "round " << round;
        std::vector<std::string> names;
        // The list offered for debugging must agree with the order of the calls as well.
        for (const Ref<SceneObject>& object : bell->ListenersDebug()) names.push_back(object->Name());
        std::vector<std::string> expectedNames;
        for (const int i : expected) expectedNames.push_back(fmt::format("L{}", i));
        ASSERT_EQ(names, expectedNames) << "round " << round;
    }
}

TEST_F(Channels, EachRecordKeepsTheTimeOfItsRaiseHoweverLateItIsRead) {
    Raise("b");
    app.RunFor(1.5f);
    Raise("b");
    // Moves the clock on before reading, so that a date worked out at reading time would be wrong
    // for both records.
    app.RunFor(3);
    std::vector<std::string> dates;
    for (const ScriptableEventRecord& record : bell->HistoricRecord()) dates.push_back(record.date);
    EXPECT_THAT(dates, ElementsAre("10:0:0:0", "10:0:1:500"));
}

TEST_F(Channels, ARaiseAllocatesNothingOnceItsHistoryIsFull) {
    if (!HeapPeak::IsMeasured()) GTEST_SKIP() << "the allocations are counted only under the address sanitizer";
    Declare("Lasting: { ScriptableEvent: { persistBetweenScenes: true } }");
    const auto lasting = App().Assets().LoadForReference("Lasting").As<ScriptableEvent>();
    std::vector<std::unique_ptr<Hearer>> hearers(8);
    for (auto& hearer : hearers) {
        hearer = std::make_unique<Hearer>();
        lasting->RegisterListener(hearer.get());
    }
    // The name is too long for a string's built-in buffer, so copying it into a fresh string for
    // each record would show up as an allocation.
    const Ref<SceneObject> sender = SceneObject::Create("A sender whose name is longer than a short text");
    // Fills the history, so that from here on each new raise pushes out the oldest record.
    for (std::size_t i = 0; i < ScriptableEvent::MaxHistoricRecords; ++i) lasting->Raise(sender);
    {
        // Counts within this block alone, which leaves the allocations of the setup and of the
        // checks below out.
        const HeapPeak heap;
        for (int i = 0; i < 100; ++i) lasting->Raise(sender);
        EXPECT_EQ(heap.Allocations(), 0);
    }
    EXPECT_EQ(hearers.front()->count, static_cast<int>(ScriptableEvent::MaxHistoricRecords) + 100);
    EXPECT_EQ(lasting->HistoricRecord().back().logList.front().sceneObjectName, sender->Name());
}

TEST_F(Channels, AListenerCompletesByItsMode) {
    // ALL takes the channels in any order and ignores repeats. Without unlimitedOutcome it fires
    // once. With it, sbhbhsbh splits into sbh, bhs and an unfinished bh, giving two outcomes.
    // ALL_IN_ORDER starts over after a wrong channel: in bshs the s breaks the run begun by b,
    // while in bbhs the second b begins it anew. A mode outside the known ones, such as 7, does
    // not fire.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"ALL", "bbh", ""},
        {"ALL", "sbbhbhs", "done"},
        {"ALL, unlimitedOutcome: true", "sbhbhsbh", "done done"},
        {"ANY", "hb", "done"},
        {"ANY, unlimitedOutcome: true", "hb", "done done"},
        {"ALL_IN_ORDER", "bshs", ""},
        {"ALL_IN_ORDER", "bbhs", "done"},
        {"ALL_IN_ORDER", "hbhs", "done"},
        {"7", "bhs", ""},
    };
    for (const auto& [mode, raises, expected] : cases) {
        // The mode comes last so that a row can add unlimitedOutcome after it.
        Put("ScriptableEventListener: { scriptableEvents: [asset:Bell, asset:Horn, asset:Siren], eventsOutcome: "
            "<done>, "
            "conditions_type: " +
            mode + " }");
        Raise(raises);
        EXPECT_EQ(Heard(), expected) << mode << " after " << raises;
    }
}

TEST_F(Channels, AnOutcomeThatRaisesItsOwnChannelFiresOnce) {
    for (const auto& [isUnlimited, nextRound] : {std::pair{false, ""}, {true, "done"}}) {
        Put(fmt::format(R"(ScriptableEventListener: {{ scriptableEvents: [asset:Bell, asset:Horn], unlimitedOutcome: {},
                             eventsOutcome: [<done>, {{ target: asset:Bell, call: Raise }}] }})",
                        isUnlimited));
        // The first h completes the set, and the outcome raises Bell from within. If that inner
        // raise counted towards the next round, the second h would complete it at once. It does
        // not, so the h waits for the b below, which brings "done" for the unlimited listener
        // alone.
        Raise("bhh");
        EXPECT_EQ(Heard(), "done");
        Raise("b");
        EXPECT_EQ(Heard(), nextRound);
    }
}

TEST_F(Channels, ADisabledListenerHearsOnlyIfItIsToKeepListening) {
    // Both listeners sit on the same object and differ in the one field, so a single deactivation
    // and raise tells them apart.
    Put(R"(ScriptableEventListener: { scriptableEvents: [asset:Bell], eventsOutcome: <plain> },
           ScriptableEventListener:
             { scriptableEvents: [asset:Bell], eventsOutcome: <keeping>, keepListeningIfDisabled: true })");
    app.Find("It")->SetActive(false);
    Raise("b");
    EXPECT_EQ(Heard(), "keeping");
}

TEST_F(Channels, CheckersTellWhatHasHappened) {
    // Raised before the load, because the checkers answer during it, while this raise still
    // counts. Having no channels to check counts as success, and one channel that was not raised
    // is enough to keep a checker silent.
    Raise("b");
    Put(R"(ScriptableEventChecker: { eventsOutcome: <none> },
           ScriptableEventChecker: { scriptableEvents: [asset:Bell], eventsOutcome: <bell> },
           ScriptableEventChecker: { scriptableEvents: [asset:Bell, asset:Horn], eventsOutcome: <both> },
           ScriptableEventActions:
             { _scriptableEvent: asset:Bell, _raisedActions: <raised>, _notRaisedActions: <silent> },
           ScriptableEventListener: { scriptableEvents: [asset:Bell], outcomeDelay: 2 },
           ScriptableEventListenerChecker: { _listener: ., _hasBeenRaised: <fired>, _hasNotBeenRaised: <waiting> })");
    EXPECT_EQ(Heard(), "none bell");

    Call("It", "ExecuteActions"); // the load has cleared the channel
    Raise("b");
    Call("It", "ExecuteActions");
    // Looks 1.1 and 2.2 seconds after the raise. The listener counts as raised once its delay of 2
    // has passed, not when Bell is raised, hence "waiting" and then "fired".
    for (int i = 0; i < 2; ++i) {
        app.RunFor(1.1f);
        Call("It", "CheckListenerStatus");
    }
    EXPECT_EQ(Heard(), "silent raised waiting fired");
}

} // namespace
} // namespace Zelvo::Testing
