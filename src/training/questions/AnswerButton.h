#pragma once

#include "engine/ui/text/Text.h"
#include "state/collections/StringDictionary.h"
#include "state/variables/BoolVariable.h"
#include "training/objects/SetActiveIfAny.h"
#include "training/questions/QuestionAsker.h"

namespace Zelvo::Utils::Systems::Question {

/// One answer of a QuestionPanel. It has two marks, both optional: one that tells right from wrong, and a neutral one.
class AnswerButton : public Component {
public:
    static void Describe(Type<AnswerButton>& type);

    void SetupButton(std::string answerId);
    /// What a press is wired to.
    void Interact();

    /// Shows the mark of the current mode.
    void HighlightButton() { _feedbackModeActive->Value() ? FeedbackHighlight(true) : NeutralHighlight(true); }
    void FeedbackHighlight(bool value) { SetActiveIfAny(_feedbackHighlight, value); }
    void NeutralHighlight(bool value) { SetActiveIfAny(_noFeedbackHighlight, value); }
    void DisableHighlight();

    /// The answer's translation key.
    const std::string& AnswerId() const { return _answerId; }

private:
    Ref<BoolVariable> _feedbackModeActive;
    Ref<StringDictionary> _translationDictionary;
    Ref<QuestionAsker> _questionAsker;
    Ref<Text> _buttonText;
    Ref<SceneObject> _noFeedbackHighlight, _feedbackHighlight;
    std::string _answerId;
};

} // namespace Zelvo::Utils::Systems::Question
