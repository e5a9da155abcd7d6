#pragma once

#include "state/variables/BoolVariable.h"
#include "training/dialogue/DialogueState.h"
#include "training/feedback/AudioFeedback.h"
#include "training/feedback/FeedbackActions.h"
#include "training/feedback/TextFeedback.h"
#include "training/timers/Timer.h"

namespace Zelvo::Utils::Systems::DialogueSystem {

/// Speaks for a character. Each time that the phase changes it says the new one's starting lines in order, and from
/// then on a repetition after each silence. Its feedback source needs `useInstanceIdAsFeedbackId` cleared, and should
/// reach just one controller, since each that it reaches moves the dialogue on.
class DialoguePlayer : public Component {
public:
    static void Describe(Type<DialoguePlayer>& type);

    /// Moves on, if one of the phase's conditions holds. A line that is being said is not cut.
    void ChangeState();
    // These hold and continue the wait for a repetition.
    void PauseTimer();
    void PlayTimer();

    SceneEvent<> onStateChanged;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<DialogueState> Phase() const { return currentDialogStateVariable->Value(); }
    void EnterPhase();
    void PlayStarting();
    void PlayRepetition();
    using Step = void (DialoguePlayer::*)();
    void Play(const FeedbackAction& line, std::string_view kind, Step then);
    void EndLine();
    void SetTimer();

    Ref<DialogueStateVariable> currentDialogStateVariable;
    Ref<Timers::Timer> timer;
    Ref<BoolVariable> isAnimationPlayingVariable; ///< While it is true, a wait for a repetition begins held.
    Ref<Feedback::FeedbackActions> feedbackActions;
    Ref<Feedback::TextFeedbackAction> textFeedbackAction;
    Ref<Feedback::AudioFeedbackAction> audioFeedbackAction;
    std::queue<FeedbackAction> startingFeedbackActionsQueue;
    Step _afterLine = nullptr; ///< What the end of the line that is being said leads to.
};

} // namespace Zelvo::Utils::Systems::DialogueSystem
