/*
 * Tests the queue of messages to the trainee, and the dialogue that speaks through it. A source
 * requests a message, and the controller on the panel shows one at a time as text, voice,
 * highlight and events, then runs the callback of the request. Timing is counted in steps of a
 * quarter of a second, and a message takes one step more than its length, so a line of one second
 * ends after five. The dialogue fixture builds the same panel and adds a player that picks the
 * lines.
 */
#include "engine/ui/drawing/Canvas.h"
#include "state/pause/PausableManager.h"
#include "support/Sounds.h"
#include "training/TrainingTest.h"
#include "training/dialogue/DialoguePlayer.h"
#include "training/feedback/HighlightFeedback.h"
#include "training/feedback/SceneEventFeedback.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::Feedback;
using namespace Utils::Systems::DialogueSystem;

/// A callback for a message.
struct Ending : Tracked {
    explicit Ending(std::function<void()> action = [] {}) : then(std::move(action)) {}
    // Lets an Ending be passed as the callback itself. The callback points at this object, so one
    // Ending given to several requests adds up all their endings.
    operator Callback<>() { return {this, &Ending::Run}; }
    void Run() {
        // Counted before the action runs, so that an action that throws is counted too.
        ++count;
        then();
    }

    std::function<void()> then;
    int count = 0;
};

class FeedbackTest : public TrainingTest {
protected:
    FeedbackTest() {
        AddSound(app, "hello_en", 3);
        app.AddAssets(R"(
            Displays: SceneObjectRuntimeSet
            Texts: StringDictionary
            Language: { StringVariable: { _value: en } }
            Voice: { AudioAsset: { _clips: [asset:hello_en], _volume: 0.3, _pitch: 2 } }
            Hello: StringVariable
            One: { StringVariable: { _value: first } }
            Two: { StringVariable: { _value: second } }
            Three: { StringVariable: { _value: third } }
        )");
        app.AddTemplate("Source", R"(
            parameters: { text: null }
            components:
              - FeedbackActions: { displays: asset:Displays }
              - TextFeedbackAction: { textAsset: $text, _translationDictionary: asset:Texts }
              - SceneEventFeedbackAction
        )");
        // The keys are the names of the assets, not their values. The values, such as "first", are
        // what the dialogue writes to the log.
        const auto texts = std::make_shared<StringDictionary::Dictionary>();
        texts->Set("Hello", Greeting);
        texts->Set("One", "ñññññ ñññññ ñññ");
        texts->Set("Two", "Fifteen letters");
        texts->Set("Three", "Fifteen of them");
        app.GetAsset<StringDictionary>("Texts")->SetValue(texts);
    }

    /// "Hello" is a message on every channel, of 4.5 seconds. The subtitles "One", "Two" and "Three" take a second
    /// each.
    void Build(std::string_view displayFields = "", std::string_view more = "") {
        // Doubled braces are literal ones for fmt. Of the two single pairs, the first takes extra
        // fields of the text display and the last takes further objects for the scene.
        app.Load(fmt::format(R"(
            - name: Panel
              components:
                - Canvas
                - CanvasGroup
                - UIFader: {{ m_GroupsToFade: [.], m_FadeSpeed: 4 }}
                - FeedbackDisplayController
                - FeedbackDisplaySubscriber: {{ runtimeSet: asset:Displays }}
                - SceneEventFeedbackDisplay
                - HighlightFeedbackDisplay
                - TextFeedbackDisplay: {{ uiFader: ., uiRichText: Label, {} }}
                - AudioSource
                - AudioPlayer: {{ _audioSource: . }}
                - AudioTranslator: {{ _currentLanguage: asset:Language }}
                - AudioFeedbackDisplay: {{ audioTranslator: . }}
              children: [{{ name: Label, components: [Text, {{ TextProcessor: {{ currentLanguage: asset:Language }} }}] }}]
            - {{ name: Valve, components: [HighlightEffect, HighlightSetter, PausableManager] }}
            - name: Hello
              template: Source
              with: {{ text: asset:Hello }}
              components:
                - FeedbackActions: {{ waitToStart: 1, waitToFinish: 0.5 }}
                - AudioTranslator: {{ _currentLanguage: asset:Language }}
                - AudioFeedbackAction: {{ audioAsset: asset:Voice }}
                - HighlightFeedbackAction: {{ highlightSetters: [/Valve] }}
            - {{ name: One, template: Source, with: {{ text: asset:One }} }}
            - {{ name: Two, template: Source, with: {{ text: asset:Two }} }}
            - {{ name: Three, template: Source, with: {{ text: asset:Three }} }}
            {}
        )",
                             displayFields, more));
    }

    FeedbackActions& Source(std::string_view name) const { return *app.Get<FeedbackActions>(name); }
    SceneEventFeedbackAction& Events(std::string_view name) const { return *app.Get<SceneEventFeedbackAction>(name); }
    std::string Subtitle() const { return app.Get<Text>("Label")->GetText(); }
    bool IsPanelIn() const { return app.Get<TextFeedbackDisplay>("Panel")->IsScreenActive(); }
    bool IsDisplaying() const { return app.Get<FeedbackDisplayController>("Panel")->IsDisplaying(); }
    bool IsHighlighted() const { return app.Get<HighlightEffect>("Valve")->highlighted; }
    AudioSource& Speaker() const { return *app.Get<AudioSource>("Panel"); }

    // Steps until nothing is displayed and tells how many steps that took. The limit of 100 makes
    // a stuck queue fail a test instead of hanging it.
    int FramesUntilIdle() {
        int frames = 0;
        for (; IsDisplaying() && frames < 100; ++frames) app.Step();
        return frames;
    }

    static constexpr const char* Greeting = "Welcome to the training ground";
};

TEST_F(FeedbackTest, AMessageRunsOnEveryChannel) {
    Build();
    Spy started(Events("Hello").startFeedbackEvent), ended(Events("Hello").endFeedbackEvent);
    // This fixes the order at the end of a message: the end event and the loss of the highlight
    // come before the callback, and the panel leaves after it.
    Ending ending([&] { EXPECT_TRUE(ended.Count() == 1 && !IsHighlighted() && IsPanelIn()); });
    Source("Hello").RequestFeedback(ending);
    EXPECT_EQ(started.Count(), 1);
    EXPECT_TRUE(IsHighlighted());
    EXPECT_EQ(app.Get<HighlightEffect>("Valve")->overlay, 0.5f);
    EXPECT_EQ(Subtitle(), Greeting);

    // Text, highlight and start event come with the request itself, but the voice waits for
    // waitToStart. One second is four steps, so after three it is still silent.
    app.Step(3);
    EXPECT_EQ(app.Get<CanvasGroup>("Panel")->Alpha(), 1);
    EXPECT_FALSE(Speaker().IsPlaying());
    app.Step();
    // The voice asset asks for volume 0.3 and pitch 2, but the speaker is expected to stay at 1
    // for both.
    EXPECT_TRUE(Speaker().IsPlaying() && Speaker().Volume() == 1 && Speaker().Pitch() == 1);

    // 1 second of waiting, 3 of voice and 0.5 at the end make 4.5 seconds, or 18 steps, and one
    // more ends it. The text alone, 30 characters, would need only two seconds.
    EXPECT_EQ(4 + FramesUntilIdle(), 19);
    EXPECT_EQ(ending.count, 1);
    app.Step(2);
    EXPECT_EQ(app.Get<CanvasGroup>("Panel")->Alpha(), 0);
}

TEST_F(FeedbackTest, APauseHoldsTheClockAndTheVoice) {
    Build();
    Source("Hello").RequestFeedback();
    app.Step(8);
    app.Get<Utils::PausableManager>("Valve")->SetPausedTo(true);
    app.Step(8);
    EXPECT_FALSE(Speaker().IsPlaying());
    app.Get<Utils::PausableManager>("Valve")->SetPausedTo(false);
    EXPECT_TRUE(Speaker().IsPlaying());
    // The 19 steps of the message and the 8 of the pause make 27, so the pause has cost the
    // message none of its time.
    EXPECT_EQ(16 + FramesUntilIdle(), 27);
}

TEST_F(FeedbackTest, MessagesQueueOnceEachAndTheLastCanBeShownAgain) {
    Build();
    Source("One").RequestLastFeedback();
    EXPECT_FALSE(IsDisplaying());

    Ending ending;
    // The second "One" comes while the first is on show and the second "Two" while the first is
    // waiting. Both are dropped, callback included, so only two endings are counted.
    for (const char* name : {"One", "Two", "One", "Two"}) Source(name).RequestFeedback(ending);
    app.Step(5); // A second for fifteen characters, however many bytes they take.
    EXPECT_EQ(Subtitle(), "Fifteen letters");
    EXPECT_TRUE(IsPanelIn());
    EXPECT_EQ(FramesUntilIdle(), 5);
    EXPECT_EQ(ending.count, 2);

    // The last message belongs to the queue and not to the source that asks, so "One" brings back
    // the text of "Two". Its callback runs again as well.
    Source("One").RequestLastFeedback();
    EXPECT_EQ(Subtitle(), "Fifteen letters");
    EXPECT_EQ(FramesUntilIdle(), 5);
    EXPECT_EQ(ending.count, 3);
}

TEST_F(FeedbackTest, ACancelSparesWhatIsShownAndOtherwiseDropsOneMessage) {
    Build();
    Source("Three").CancelFeedback();
    // The first request is shown at once and the other two wait, so the calls below meet one
    // message on show and one in the queue. Of fifteen steps, five remain.
    for (const char* name : {"One", "Two", "Three"}) Source(name).RequestFeedback();
    Source("One").CancelFeedback();
    Source("Two").CancelAndForceStopFeedback();
    EXPECT_EQ(FramesUntilIdle(), 5);

    for (const char* name : {"One", "Two", "Three"}) Source(name).RequestFeedback();
    // Three messages of five steps: no cancel from the round before may linger and swallow a new
    // request.
    EXPECT_EQ(FramesUntilIdle(), 15);
}

TEST_F(FeedbackTest, AForcedStopSilencesTheVoiceAndSkipsTheEndEvent) {
    // The voice starts at the fourth step, so one step stops the message while it still waits to
    // start, and six stop it in mid-voice.
    for (const int frames : {1, 6}) {
        Build();
        Spy ended(Events("Hello").endFeedbackEvent);
        Ending ending;
        Source("Hello").RequestFeedback(ending);
        app.Step(frames);
        Source("Hello").ForceStopFeedback();
        app.Step(4);
        EXPECT_FALSE(Speaker().IsPlaying() || IsHighlighted() || IsPanelIn()) << frames;
        EXPECT_EQ(ended.Count(), 0);
        // Only the end event is skipped. The callback runs even after a forced stop, so whoever
        // waits for the message can go on.
        EXPECT_EQ(ending.count, 1);
    }
}

TEST_F(FeedbackTest, AMessageThatStopsItselfEndsOnceAndSkipsNoOther) {
    Build();
    // Both handlers stop the message while it is already ending. That must neither end it a second
    // time nor hit "Two", which comes next: ten steps are two whole messages.
    Ending ending([&] { Source("One").CancelAndForceStopFeedback(); });
    Spy ended(Events("One").endFeedbackEvent, [&] { Source("One").ForceStopFeedback(); });
    Source("One").RequestFeedback(ending);
    Source("Two").RequestFeedback();
    EXPECT_EQ(FramesUntilIdle(), 10);
    EXPECT_EQ(ending.count, 1);

    // Here the stop comes from within the request, through the start event. No step is taken
    // before the check, so the message must be gone by the time the request returns.
    Spy started(Events("Three").startFeedbackEvent, [&] { Source("Three").ForceStopFeedback(); });
    Source("Three").RequestFeedback();
    EXPECT_FALSE(IsDisplaying() || IsPanelIn());
}

TEST_F(FeedbackTest, NeitherAFailingCallbackNorADestroyedSourceHoldsUpTheQueue) {
    Build();
    Ending ending([] { throw std::runtime_error("broken"); });
    Spy ended(Events("One").endFeedbackEvent);
    for (const char* name : {"One", "Two"}) {
        Source(name).RequestFeedback(ending);
        // "One" loses its source while on show and "Two" while waiting. Both still take their full
        // time, hence fifteen steps with "Three", and the end event of "One" is still raised.
        DestroyNow(app.Find(name));
    }
    Source("Three").RequestFeedback();
    EXPECT_EQ(FramesUntilIdle(), 15);
    EXPECT_EQ(ended.Count(), 1);
    EXPECT_THAT(app.TakeExceptions(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(FeedbackTest, ACustomDurationStillShowsTheCurrentTranslation) {
    Build("OnProcessText: [{ target: Label, call: TextProcessor.ProcessText }]",
          "- { name: Long, template: Source, with: { text: asset:Two }, components: [FeedbackActions: { "
          "customDuration: 3 }] }");
    // The dictionary changes between two requests of the same source, so the text has to be looked
    // up anew for each. Three seconds are 12 steps, and one more ends the message, whatever the
    // length of the text.
    for (const char* text : {"Hola", "Bonjour"}) {
        app.GetAsset<StringDictionary>("Texts")->Value()->Set("Two", text);
        Source("Long").RequestFeedback();
        EXPECT_EQ(Subtitle(), text);
        EXPECT_TRUE(IsPanelIn());
        EXPECT_EQ(FramesUntilIdle(), 13);
    }
}

TEST_F(FeedbackTest, ThePanelComesBackAfterItsObjectWasOffInMidMessage) {
    Build();
    Source("One").RequestFeedback();
    // A second message is queued so that the panel has something left to show when the five steps
    // of "One" are over.
    Source("Two").RequestFeedback();
    app.Step(2);
    app.Find("Panel")->SetActive(false);
    app.Find("Panel")->SetActive(true);
    app.Step(5);
    EXPECT_EQ(app.Get<CanvasGroup>("Panel")->Alpha(), 1);
}

class DialogueTest : public FeedbackTest {
protected:
    DialogueTest() {
        app.AddAssets(R"(
            Phase: DialogueStateVariable
            Animating: BoolVariable
            Ready: BoolVariable
            IsReady: { BoolCondition: { variable: asset:Ready, _reference: true } }
            A:
              DialogueState:
                startingLocutions: [{ locutionText: asset:One }, { locutionText: asset:Two }]
                repetitionLocutions: [{ locutionText: asset:Three }]
                nextStateConditions: [{ condition: asset:IsReady, nextState: asset:B }]
            B:
              DialogueState:
                repetitionLocutions: [{ locutionText: asset:Three }]
                nextStateConditions: [{ condition: asset:IsReady, nextState: asset:A }]
            C:
              DialogueState:
                startingLocutions: [{ locutionText: asset:Three }, { locutionText: asset:Two }]
        )");
        // The player sends its lines through a single FeedbackActions, and here the id of a
        // message is not taken from the instance.
        Build("", R"(- name: Guide
              template: Source
              components:
                - FeedbackActions: { useInstanceIdAsFeedbackId: false }
                - AudioFeedbackAction
                - Timer
                - DialoguePlayer: { currentDialogStateVariable: asset:Phase, isAnimationPlayingVariable: asset:Animating,
                                    timer: ., feedbackActions: ., textFeedbackAction: ., audioFeedbackAction: . })");
        // The phase is set only after the scene is built, as it is this change that makes the
        // player begin.
        app.GetAsset<DialogueStateVariable>("Phase")->SetValue(app.GetAsset<DialogueState>("A"));
    }

    DialoguePlayer& Player() const { return *app.Get<DialoguePlayer>("Guide"); }
    int Repetitions() const { return app.Logged("Dialogue: Playing repetition third"); }
};

TEST_F(DialogueTest, APhaseSaysItsLinesAndRepeatsUntilAConditionLeadsOn) {
    // Sixteen bytes as hexadecimal pairs: fifteen with a dash after them and a last one without.
    EXPECT_THAT(Source("Guide").FeedbackId(), testing::MatchesRegex("([0-9A-F]{2}-){15}[0-9A-F]{2}"));
    EXPECT_EQ(FramesUntilIdle(), 10);
    EXPECT_THAT(app.Messages(),
                ElementsAre("Dialogue: Entering phase A", "Dialogue: Playing starting first",
                            "Dialogue: Playing starting second", "Dialogue: Waiting seconds to repeat 10"));
    // The wait is ten seconds, so 9.5 must bring nothing and the next half second the line.
    // Running until idle lets the repetition end, from where the next wait counts.
    for (const int round : {1, 2}) {
        app.RunFor(9.5f);
        EXPECT_EQ(Repetitions(), round - 1);
        app.RunFor(0.5f);
        EXPECT_EQ(Repetitions(), round);
        EXPECT_EQ(Subtitle(), "Fifteen of them");
        FramesUntilIdle();
    }

    Player().ChangeState();
    EXPECT_EQ(app.Messages().back(), "Dialogue: ChangeState to NO NEXT STATE");
    app.GetAsset<BoolVariable>("Ready")->SetValue(true);
    Player().ChangeState();
    EXPECT_EQ(app.Messages().back(), "Dialogue: Entering phase B");
    // Phase B repeats the same line as A, so a wait left over from A would show in this count too.
    app.RunFor(30);
    EXPECT_EQ(Repetitions(), 2) << "A phase without starting lines arms no repetition.";
}

TEST_F(DialogueTest, APhaseThatChangesMidLineSaysAllItsLinesAfterThatLine) {
    // Whether the line on show is followed by another of the old phase, or by the wait for a repetition.
    for (const std::string_view interrupted : {"ñññññ ñññññ ñññ", "Fifteen letters"}) {
        SCOPED_TRACE(interrupted);
        app.GetAsset<DialogueStateVariable>("Phase")->SetValue(app.GetAsset<DialogueState>("A"));
        for (int frame = 0; frame < 100 && Subtitle() != interrupted; ++frame) app.Step();
        // Waits logged so far. Just one more may follow, after the last line of C, so the old
        // phase must not arm its own.
        const int armed = app.Logged("Dialogue: Waiting seconds to repeat 10");

        app.GetAsset<DialogueStateVariable>("Phase")->SetValue(app.GetAsset<DialogueState>("C"));
        std::vector<std::string> said = {Subtitle()};
        for (int frame = 0; frame < 100 && IsDisplaying(); ++frame) {
            app.Step();
            // A text is noted when it changes while a message is on show. Phase C ends with the
            // line that the second round interrupts, so there "Fifteen letters" is rightly noted
            // twice.
            if (IsDisplaying() && Subtitle() != said.back()) said.push_back(Subtitle());
        }
        EXPECT_THAT(said, ElementsAre(interrupted, "Fifteen of them", "Fifteen letters"));
        EXPECT_EQ(app.Logged("Dialogue: Waiting seconds to repeat 10"), armed + 1);
        EXPECT_EQ(app.Messages().back(), "Dialogue: Waiting seconds to repeat 10");
    }
}

TEST_F(DialogueTest, AnAnimationHoldsTheWaitForARepetition) {
    app.GetAsset<BoolVariable>("Animating")->SetValue(true);
    // Long enough for both lines and several waits of ten seconds, yet no repetition comes until
    // PlayTimer starts the wait by hand.
    app.RunFor(30);
    Player().PlayTimer();
    app.RunFor(9.75f);
    EXPECT_EQ(Repetitions(), 0);
    app.Step();
    EXPECT_EQ(Repetitions(), 1);
}

} // namespace
} // namespace Zelvo::Testing
