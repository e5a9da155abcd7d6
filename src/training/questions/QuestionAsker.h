#pragma once

#include "state/events/ScriptableEvent.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::Systems::Question {

/// The translation keys of a question and its answers, or the prefixes from which such keys are made.
class QuestionData : public Asset {
public:
    static void Describe(Type<QuestionData>& type);

    const std::string& QuestionText() const { return _questionText; }
    const std::string& CorrectAnswer() const { return _correctAnswer; }
    const std::vector<std::string>& WrongAnswers() const { return _wrongAnswers; }
    void SetQuestionText(std::string key) { _questionText = std::move(key); }
    void SetCorrectAnswer(std::string key) { _correctAnswer = std::move(key); }
    void SetWrongAnswers(std::vector<std::string> keys) { _wrongAnswers = std::move(keys); }

    SceneEvent<> OnQuestionAsked; ///< For simulations to raise; the toolkit does not.

private:
    std::string _questionText, _correctAnswer;
    std::vector<std::string> _wrongAnswers;
};

/// Where those who ask a multiple-choice question meet the panels that show it, and where the answer is judged.
class QuestionAsker : public Asset {
public:
    static void Describe(Type<QuestionAsker>& type);

    /// Each key of the current question becomes its prefix followed by the id.
    void AskQuestion(std::string id);
    /// `answer` is a key, and has to match exactly.
    void SubmitAnswer(std::string answer);

    Ref<QuestionData> CurrentQuestion() const { return _currentQuestion; }

    Ref<StringVariable> AnswerSubmitted;
    SceneEvent<> OnQuestionReady, OnCorrectAnswer, OnWrongAnswer;

private:
    Ref<QuestionData> _currentQuestion;
    Ref<QuestionData> _databaseIdentifiers; ///< The prefixes.
    Ref<ScriptableEvent> _onQuestionReady, _onQuestionAnswered;
};

} // namespace Zelvo::Utils::Systems::Question
