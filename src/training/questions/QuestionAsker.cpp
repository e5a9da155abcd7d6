/*
 * Builds a question out of translation keys and judges the answer given to it. AskQuestion fills
 * the shared `_currentQuestion` and then announces it; SubmitAnswer compares a key with the one
 * stored there and announces the outcome. A question must have been asked before an answer can be
 * judged against it.
 */
#include "training/questions/QuestionAsker.h"

namespace Zelvo::Utils::Systems::Question {

void QuestionData::Describe(Type<QuestionData>& type) {
    type.Field("_questionText", &QuestionData::_questionText)
        .Field("_correctAnswer", &QuestionData::_correctAnswer)
        .Field("_wrongAnswers", &QuestionData::_wrongAnswers)
        .Field("OnQuestionAsked", &QuestionData::OnQuestionAsked)
        .Property("QuestionText", &QuestionData::QuestionText, &QuestionData::SetQuestionText)
        .Property("CorrectAnswer", &QuestionData::CorrectAnswer, &QuestionData::SetCorrectAnswer)
        .Property("WrongAnswers", &QuestionData::WrongAnswers, &QuestionData::SetWrongAnswers);
}

void QuestionAsker::Describe(Type<QuestionAsker>& type) {
    type.Field("_currentQuestion", &QuestionAsker::_currentQuestion)
        .Field("_databaseIdentifiers", &QuestionAsker::_databaseIdentifiers)
        .Field("_onQuestionReady", &QuestionAsker::_onQuestionReady)
        .Field("_onQuestionAnswered", &QuestionAsker::_onQuestionAnswered)
        .Field("AnswerSubmitted", &QuestionAsker::AnswerSubmitted)
        .Field("OnQuestionReady", &QuestionAsker::OnQuestionReady)
        .Field("OnCorrectAnswer", &QuestionAsker::OnCorrectAnswer)
        .Field("OnWrongAnswer", &QuestionAsker::OnWrongAnswer)
        .Property("CurrentQuestion", &QuestionAsker::CurrentQuestion)
        .Operation("AskQuestion", &QuestionAsker::AskQuestion)
        .Operation("SubmitAnswer", &QuestionAsker::SubmitAnswer);
}

void QuestionAsker::AskQuestion(std::string id) {
    Log::Info("Loading question for: " + id);
    std::vector<std::string> wrongAnswers = _databaseIdentifiers->WrongAnswers();
    // Each key is a prefix from the identifiers followed by the id: a prefix "wrong1_" and the id
    // "7" would give "wrong1_7". The list is a local copy, so the prefixes themselves stay as they
    // are for the next question.
    for (std::string& key : wrongAnswers) key += id;
    _currentQuestion->SetQuestionText(_databaseIdentifiers->QuestionText() + id);
    _currentQuestion->SetCorrectAnswer(_databaseIdentifiers->CorrectAnswer() + id);
    _currentQuestion->SetWrongAnswers(std::move(wrongAnswers));

    Log::Info("Invoking on question ready");
    // Invoked only after all three parts are written, so that no listener finds a mix of the old
    // question and the new.
    OnQuestionReady.Invoke();
    _onQuestionReady->Raise(this);
}

void QuestionAsker::SubmitAnswer(std::string answer) {
    // Judged first, since those who hear of the answer may ask the next question.
    const bool isCorrect = answer == _currentQuestion->CorrectAnswer();
    Log::Info(fmt::format("Answer received: {}\nCorrect answer: {}", answer, _currentQuestion->CorrectAnswer()));
    // Moving empties `answer`, so the comparison and the log have to come first. The value is
    // stored before the event is raised, so that listeners can read it.
    AnswerSubmitted->SetValue(std::move(answer));
    _onQuestionAnswered->Raise(this);
    (isCorrect ? OnCorrectAnswer : OnWrongAnswer).Invoke();
}

} // namespace Zelvo::Utils::Systems::Question
