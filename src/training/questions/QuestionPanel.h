#pragma once

#include "engine/ui/drawing/Canvas.h"
#include "state/spatial/Vector3Variable.h"
#include "state/variables/FloatVariable.h"
#include "training/questions/AnswerButton.h"

namespace Zelvo::Utils::Systems::Question {

/// Shows each question of an asker with its answers in shuffled places, and hides a while after the answer. In feedback
/// mode it shows what was right; otherwise only what was chosen.
/// The shuffle exchanges transforms, so the buttons are placed by their positions and not by a layout group.
class QuestionPanel : public Component {
public:
    static void Describe(Type<QuestionPanel>& type);

    /// Buttons for which the question has no wrong answer are hidden.
    void ShowQuestionPanel();
    void ShowCorrectFeedback();
    void ShowWrongFeedback();
    /// After the wait, unless another question comes first.
    void HideQuestionPanel();
    void HideImmediately() { _questionCanvas->SetEnabled(false); }
    void RandomizeAnswerButtonPosition();

private:
    void OnStart() override;
    void FillTexts();
    void HideAnswerFeedback();
    Routine HideAfterWait();

    Ref<BoolVariable> _feedbackModeActive;
    Ref<StringDictionary> _translationDictionary;
    Ref<QuestionAsker> _questionAsker;
    Ref<Text> _questionText;
    Ref<AnswerButton> _correctAnswerButton;
    std::vector<Ref<AnswerButton>> _wrongAnswerButtons;
    Ref<SceneObject> _correctAnswerFeedback, _wrongAnswerFeedback; ///< Either may be missing.
    Ref<Canvas> _questionCanvas;
    Ref<FloatVariable> _hidePanelWaitTime; ///< Scaled seconds.
    std::vector<Ref<Transform>> _buttonTransforms;
    RoutineHandle _hideRoutine;
};

/// The panel that the supervisor sees.
class SupervisorQuestionPanel : public QuestionPanel {};

/// Asks questions that are to be shown at one place of the scene.
class QuestionPresenter : public Component {
public:
    static void Describe(Type<QuestionPresenter>& type);

    void ShowQuestion(const std::string& questionID);

private:
    Ref<QuestionAsker> _questionAsker;
    Ref<Transform> _questionPanelPosition;
    Ref<Vector3Variable> _questionPanelPositionVariable;
};

/// Takes a panel, for each question, to the place that its presenter has named.
class QuestionPanelMover : public Component {
public:
    static void Describe(Type<QuestionPanelMover>& type);

    void MoveQuestionPanel() { _questionPanel->GetTransform().SetPosition(_panelPosition->Value()); }

private:
    void OnStart() override { _questionAsker->OnQuestionReady.Add(this, &QuestionPanelMover::MoveQuestionPanel); }

    Ref<QuestionPanel> _questionPanel;
    Ref<QuestionAsker> _questionAsker;
    Ref<Vector3Variable> _panelPosition;
};

} // namespace Zelvo::Utils::Systems::Question
