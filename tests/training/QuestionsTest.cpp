/*
 * Follows a question from the presenter at the anchor, through the shared Asker asset, to the
 * panel, its mover and the answer buttons. The asset events carry the question to the panel, and a
 * click on a button carries the answer back. The constructor prepares assets, the button template
 * and the texts, and then loads the scene, whose references need the first two. Ask shows question
 * Q7 and runs a frame so that the panel can react before a test looks at it.
 */
#include "engine/ui/events/UiDriver.h"
#include "training/TrainingTest.h"
#include "training/questions/QuestionPanel.h"

#include <set>

namespace Zelvo::Testing {
namespace {

using namespace Utils::Systems::Question;

class QuestionsTest : public TrainingTest {
protected:
    QuestionsTest() {
        app.AddAssets(R"(
            Texts: StringDictionary
            FeedbackMode: { BoolVariable: { _value: true } }
            Wait: { FloatVariable: { _value: 2 } }
            Place: Vector3Variable
            Answer: StringVariable
            Ready: ScriptableEvent
            Answered: ScriptableEvent
            Current: QuestionData
            Prefixes: { QuestionData: { _questionText: QT_, _correctAnswer: CA_, _wrongAnswers: [WA1_, WA2_] } }
            Asker:
              QuestionAsker: { _currentQuestion: asset:Current, _databaseIdentifiers: asset:Prefixes, AnswerSubmitted: asset:Answer,
                               _onQuestionReady: asset:Ready, _onQuestionAnswered: asset:Answered }
        )");
        app.AddTemplate("Answer", R"(
            components:
              - Rectangle: { width: 400, height: 60 }
              - Image
              - Button: { OnClick: [{ call: AnswerButton.Interact }] }
              - AnswerButton: { _feedbackModeActive: asset:FeedbackMode, _translationDictionary: asset:Texts, _questionAsker: asset:Asker,
                                _buttonText: Label, _feedbackHighlight: Verdict, _noFeedbackHighlight: Neutral }
            children: [{ name: Label, components: [Text] }, { name: Verdict }, { name: Neutral }]
        )");
        const auto texts = std::make_shared<StringDictionary::Dictionary>();
        // A key is a prefix from Prefixes followed by the question's id: QT_ and Q7 give QT_Q7.
        // WA2_Q7 is left out on purpose, to show what a missing text does.
        texts->Set("QT_Q7", "Which first?");
        texts->Set("CA_Q7", "Gloves");
        texts->Set("WA1_Q7", "Boots");
        app.GetAsset<StringDictionary>("Texts")->SetValue(texts);
        Build();
    }

    void Build() {
        app.Load(R"(
            - name: Panel
              components:
                - Canvas: { space: World }
                - QuestionPanel: { _feedbackModeActive: asset:FeedbackMode, _translationDictionary: asset:Texts, _questionAsker: asset:Asker,
                                   _questionText: Question, _correctAnswerButton: Right, _wrongAnswerButtons: [Wrong1, Wrong2],
                                   _correctAnswerFeedback: Tick, _wrongAnswerFeedback: Cross, _questionCanvas: ., _hidePanelWaitTime: asset:Wait }
                - QuestionPanelMover: { _questionPanel: ., _questionAsker: asset:Asker, _panelPosition: asset:Place }
              children:
                - { name: Question, components: [Text] }
                - { name: Right, template: Answer, position: [0, 80, 0] }
                - { name: Wrong1, template: Answer }
                - { name: Wrong2, template: Answer, position: [0, -80, 0] }
                - name: Tick
                - name: Cross
            - name: Anchor
              position: [1, 2, 3]
              components:
                - QuestionPresenter: { _questionAsker: asset:Asker, _questionPanelPosition: ., _questionPanelPositionVariable: asset:Place }
        )");
        // One frame lets the scene settle before a question comes.
        app.Step();
    }

    void Ask() {
        app.Get<QuestionPresenter>("Anchor")->ShowQuestion("Q7");
        app.Step();
    }
    // Being shown is a matter of the canvas, not of the object being active.
    bool IsShown() const { return app.Get<Canvas>("Panel")->IsEnabled(); }
    std::string Label(const std::string& button) const {
        return app.Get<Text>("Panel/" + button + "/Label")->GetText();
    }

    // Lists the active marks in a fixed order. It reads the objects' own flags, so a mark left on
    // is found even while the panel is hidden.
    std::vector<std::string> Marks() const {
        std::vector<std::string> marks;
        for (const std::string path : {"Right/Verdict", "Right/Neutral", "Wrong1/Verdict", "Wrong1/Neutral",
                                       "Wrong2/Verdict", "Wrong2/Neutral", "Tick", "Cross"}) {
            if (app.Find("Panel/" + path)->IsActiveSelf()) marks.push_back(path);
        }
        return marks;
    }
};

TEST_F(QuestionsTest, AQuestionComesToItsAnchorWithItsAnswersShuffled) {
    EXPECT_FALSE(IsShown());
    std::set<int> placesOfTheRightAnswer;
    const auto place = [&](const char* name) { return RoundToInt(At(name).LocalPosition().y); };
    for (int round = 0; round < 20; ++round) {
        Ask();
        // The buttons trade the three places of the layout among themselves; a set of three sorted
        // values shows that none is used twice.
        EXPECT_THAT((std::set{place("Right"), place("Wrong1"), place("Wrong2")}), ElementsAre(-80, 0, 80));
        placesOfTheRightAnswer.insert(place("Right"));
    }
    // Twenty rounds miss one of three places with a chance of about 3 * (2/3)^20, less than one in
    // a thousand.
    EXPECT_EQ(placesOfTheRightAnswer.size(), 3);
    // The anchor's position gets to the mover through the Place variable.
    EXPECT_THAT(At("Panel"), IsAt(1, 2, 3));
    EXPECT_EQ(app.Get<Text>("Question")->GetText(), "Which first?");
    // The second wrong answer has no text, so its key is shown instead.
    EXPECT_THAT((std::vector{Label("Right"), Label("Wrong1"), Label("Wrong2")}),
                ElementsAre("Gloves", "Boots", "WA2_Q7"));
}

TEST_F(QuestionsTest, AnAnswerIsMarkedAsTheModeSaysUntilThePanelHides) {
    // With feedback on, the right answer is marked whatever was pressed, along with the pressed
    // one and a tick or a cross. With it off, just the pressed button gets its neutral mark.
    const std::tuple<bool, std::string, std::vector<std::string>> cases[] = {
        {true, "Wrong2", {"Right/Verdict", "Wrong2/Verdict", "Cross"}},
        {true, "Right", {"Right/Verdict", "Tick"}},
        {false, "Wrong1", {"Wrong1/Neutral"}},
        {false, "Right", {"Right/Neutral"}},
    };
    for (const auto& [feedbackMode, pressed, marks] : cases) {
        app.GetAsset<BoolVariable>("FeedbackMode")->SetValue(feedbackMode);
        Ask();
        UiDriver::Click(pressed);
        // The wait is 2 seconds: after 1.75 the panel is still there, and one more frame of 0.25
        // hides it. The rounds share one panel, so marks must be gone before the next question.
        app.RunFor(1.75f);
        EXPECT_EQ(Marks(), marks);
        EXPECT_TRUE(IsShown());
        app.Step();
        EXPECT_FALSE(IsShown());
        EXPECT_THAT(Marks(), IsEmpty());
    }
}

TEST_F(QuestionsTest, ANewQuestionCancelsTheHideHoweverOftenTheLastWasAnswered) {
    Ask();
    UiDriver::Click("Wrong1");
    // A second answer while the first hide is pending. If it left a second hide running, the panel
    // would vanish during the 5 seconds below.
    UiDriver::Click("Right");
    Ask();
    EXPECT_THAT(Marks(), IsEmpty());
    app.RunFor(5);
    EXPECT_TRUE(IsShown());
}

TEST_F(QuestionsTest, ButtonsWithoutAnAnswerAreHiddenUntilThereIsOne) {
    // One prefix leaves Wrong2 without an answer. Three are more than the two buttons can show,
    // and Wrong2 has to come back after being hidden.
    for (const auto& prefixes : {std::vector<std::string>{"WA1_"}, {"WA1_", "WA2_", "WA3_"}}) {
        app.GetAsset<QuestionData>("Prefixes")->SetWrongAnswers(prefixes);
        Ask();
        EXPECT_TRUE(UiDriver::CanReach("Wrong1"));
        EXPECT_EQ(app.Find("Wrong2")->IsActiveSelf(), prefixes.size() > 1);
    }
}

TEST_F(QuestionsTest, ThePanelOfAnEarlierSceneHearsNothing) {
    // Loads the scene a second time while the assets live on, so listeners of the first panel
    // would still be called if they had not been removed.
    Build();
    Ask();
    UiDriver::Click("Right");
    EXPECT_EQ(app.Logged("question panel enabled: Panel"), 1);
    // One scene adds two listeners; leftovers from the first would make it four.
    EXPECT_EQ(app.GetAsset<QuestionAsker>("Asker")->OnQuestionReady.ListenerCount(), 2);
    EXPECT_EQ(app.GetAsset<ScriptableEvent>("Answered")->TimesRaised(), 1);
}

} // namespace
} // namespace Zelvo::Testing
