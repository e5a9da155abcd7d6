/*
 * Carries a multiple-choice question from its asker to the screen and takes it off again. A
 * presenter stores a place and asks for a question by id; when the asker raises OnQuestionReady,
 * the panel fills its texts, shuffles its buttons and switches its canvas on. A right or wrong
 * answer then highlights buttons and starts a timed wait, which ends with the canvas off and the
 * feedback cleared. The handle of that wait is shared state: while it is set, a hide is pending,
 * and the next question has to cancel it.
 */
#include "training/questions/QuestionPanel.h"

#include "training/motion/PositionShuffler.h"

namespace Zelvo::Utils::Systems::Question {

void QuestionPanel::Describe(Type<QuestionPanel>& type) {
    type.Field("_feedbackModeActive", &QuestionPanel::_feedbackModeActive)
        .Field("_translationDictionary", &QuestionPanel::_translationDictionary)
        .Field("_questionAsker", &QuestionPanel::_questionAsker)
        .Field("_questionText", &QuestionPanel::_questionText)
        .Field("_correctAnswerButton", &QuestionPanel::_correctAnswerButton)
        .Field("_wrongAnswerButtons", &QuestionPanel::_wrongAnswerButtons)
        .Field("_correctAnswerFeedback", &QuestionPanel::_correctAnswerFeedback)
        .Field("_wrongAnswerFeedback", &QuestionPanel::_wrongAnswerFeedback)
        .Field("_questionCanvas", &QuestionPanel::_questionCanvas)
        .Field("_hidePanelWaitTime", &QuestionPanel::_hidePanelWaitTime)
        .Operation("ShowQuestionPanel", &QuestionPanel::ShowQuestionPanel)
        .Operation("ShowCorrectFeedback", &QuestionPanel::ShowCorrectFeedback)
        .Operation("ShowWrongFeedback", &QuestionPanel::ShowWrongFeedback)
        .Operation("HideQuestionPanel", &QuestionPanel::HideQuestionPanel)
        .Operation("HideImmediately", &QuestionPanel::HideImmediately)
        .Operation("RandomizeAnswerButtonPosition", &QuestionPanel::RandomizeAnswerButtonPosition);
}

void QuestionPanel::ShowQuestionPanel() {
    Log::Info("question panel enabled: " + Name());
    FillTexts();
    // A wait left over from the previous question would hide this one too early. Stopping it also
    // skips the clearing at its end, so the feedback is cleared here instead.
    if (_hideRoutine) {
        HideAnswerFeedback();
        std::exchange(_hideRoutine, {}).Stop();
    }
    RandomizeAnswerButtonPosition();
    _questionCanvas->SetEnabled(true);
}

void QuestionPanel::ShowCorrectFeedback() {
    _correctAnswerButton->HighlightButton();
    if (_feedbackModeActive->Value()) SetActiveIfAny(_correctAnswerFeedback, true);
    HideQuestionPanel();
}

void QuestionPanel::ShowWrongFeedback() {
    // The chosen button is found by comparing ids with the submitted answer, so AnswerSubmitted
    // has to hold that answer before OnWrongAnswer is raised.
    for (const Ref<AnswerButton>& button : _wrongAnswerButtons) {
        if (button->AnswerId() == _questionAsker->AnswerSubmitted->Value()) button->HighlightButton();
    }
    if (_feedbackModeActive->Value()) {
        SetActiveIfAny(_wrongAnswerFeedback, true);
        _correctAnswerButton->HighlightButton();
    }
    HideQuestionPanel();
}

void QuestionPanel::HideQuestionPanel() {
    // While a wait is running, a further call neither restarts nor lengthens it.
    if (!_hideRoutine.IsRunning()) _hideRoutine = StartRoutine(HideAfterWait());
}

void QuestionPanel::RandomizeAnswerButtonPosition() { Movement::PositionShuffler::Shuffle(_buttonTransforms); }

void QuestionPanel::OnStart() {
    HideAnswerFeedback();
    _questionAsker->OnQuestionReady.Add(this, &QuestionPanel::ShowQuestionPanel);
    _questionAsker->OnCorrectAnswer.Add(this, &QuestionPanel::ShowCorrectFeedback);
    _questionAsker->OnWrongAnswer.Add(this, &QuestionPanel::ShowWrongFeedback);
    // The shuffle works on this list, which holds the hidden buttons too, so a question with few
    // answers can have its gap at any of the places.
    for (const Ref<AnswerButton>& button : _wrongAnswerButtons) _buttonTransforms.emplace_back(button->GetTransform());
    _buttonTransforms.emplace_back(_correctAnswerButton->GetTransform());
    HideImmediately();
}

void QuestionPanel::FillTexts() {
    const QuestionData& question = *_questionAsker->CurrentQuestion();
    Log::Info("Correct answer = " + question.CorrectAnswer());
    _questionText->SetText(_translationDictionary->GetValue(question.QuestionText()));
    _correctAnswerButton->SetupButton(question.CorrectAnswer());
    // With three buttons and two wrong answers, the button at index 2 is hidden; a later question
    // with three shows it again. Wrong answers beyond the number of buttons are left out.
    for (std::size_t i = 0; i < _wrongAnswerButtons.size(); ++i) {
        const bool hasAnswer = i < question.WrongAnswers().size();
        if (hasAnswer) _wrongAnswerButtons[i]->SetupButton(question.WrongAnswers()[i]);
        _wrongAnswerButtons[i]->Owner().SetActive(hasAnswer);
    }
}

void QuestionPanel::HideAnswerFeedback() {
    _correctAnswerButton->DisableHighlight();
    for (const Ref<AnswerButton>& button : _wrongAnswerButtons) button->DisableHighlight();
    SetActiveIfAny(_correctAnswerFeedback, false);
    SetActiveIfAny(_wrongAnswerFeedback, false);
}

Routine QuestionPanel::HideAfterWait() {
    // The wait time is read once, as the wait begins, so a later change of the variable counts
    // from the next answer on.
    co_await Seconds(_hidePanelWaitTime->Value());
    HideImmediately();
    HideAnswerFeedback();
    // An empty handle tells ShowQuestionPanel that there is no wait to stop and no feedback left
    // to clear.
    _hideRoutine = {};
}

void QuestionPresenter::Describe(Type<QuestionPresenter>& type) {
    type.Field("_questionAsker", &QuestionPresenter::_questionAsker)
        .Field("_questionPanelPosition", &QuestionPresenter::_questionPanelPosition)
        .Field("_questionPanelPositionVariable", &QuestionPresenter::_questionPanelPositionVariable)
        .Operation("ShowQuestion", &QuestionPresenter::ShowQuestion);
}

void QuestionPresenter::ShowQuestion(const std::string& questionID) {
    // The place is stored before the question is asked, because a QuestionPanelMover reads its
    // position variable as soon as OnQuestionReady is raised.
    _questionPanelPositionVariable->SetValue(_questionPanelPosition->Position());
    _questionAsker->AskQuestion(questionID);
}

void QuestionPanelMover::Describe(Type<QuestionPanelMover>& type) {
    type.Field("_questionPanel", &QuestionPanelMover::_questionPanel)
        .Field("_questionAsker", &QuestionPanelMover::_questionAsker)
        .Field("_panelPosition", &QuestionPanelMover::_panelPosition)
        .Operation("MoveQuestionPanel", &QuestionPanelMover::MoveQuestionPanel);
}

} // namespace Zelvo::Utils::Systems::Question
