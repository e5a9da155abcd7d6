/*
 * Labels a button with one answer and passes a press on to the QuestionAsker. SetupButton must
 * come before Interact, because the key it stores is what gets submitted; the translated text is
 * only shown.
 */
#include "training/questions/AnswerButton.h"

namespace Zelvo::Utils::Systems::Question {

void AnswerButton::Describe(Type<AnswerButton>& type) {
    type.Field("_feedbackModeActive", &AnswerButton::_feedbackModeActive)
        .Field("_translationDictionary", &AnswerButton::_translationDictionary)
        .Field("_questionAsker", &AnswerButton::_questionAsker)
        .Field("_buttonText", &AnswerButton::_buttonText)
        .Field("_noFeedbackHighlight", &AnswerButton::_noFeedbackHighlight)
        .Field("_feedbackHighlight", &AnswerButton::_feedbackHighlight)
        .Property("AnswerId", &AnswerButton::AnswerId)
        .Operation("SetupButton", &AnswerButton::SetupButton)
        .Operation("Interact", &AnswerButton::Interact)
        .Operation("HighlightButton", &AnswerButton::HighlightButton)
        .Operation("FeedbackHighlight", &AnswerButton::FeedbackHighlight)
        .Operation("NeutralHighlight", &AnswerButton::NeutralHighlight)
        .Operation("DisableHighlight", &AnswerButton::DisableHighlight);
}

void AnswerButton::SetupButton(std::string answerId) {
    _answerId = std::move(answerId);
    _buttonText->SetText(_translationDictionary->GetValue(_answerId));
}

void AnswerButton::Interact() {
    Log::Info("interacting with button " + Name());
    Log::Info("submit answer: " + _answerId);
    // Comes before submitting, since listeners to the answer may ask the next question and set
    // this button up again; a later highlight would then mark the new answer.
    HighlightButton();
    _questionAsker->SubmitAnswer(_answerId);
}

void AnswerButton::DisableHighlight() {
    // Clears both marks, as the mode may have changed since one was shown.
    FeedbackHighlight(false);
    NeutralHighlight(false);
}

} // namespace Zelvo::Utils::Systems::Question
