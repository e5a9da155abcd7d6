#pragma once

#include "state/conditions/VariableCondition.h"
#include "state/variables/StringVariable.h"
#include "training/speech/AudioAsset.h"

#include <queue>

namespace Zelvo::Utils::Systems::DialogueSystem {

class DialogueState;

/// One line of a dialogue.
struct FeedbackAction {
    static void Describe(Type<FeedbackAction>& type);

    Ref<Audio::AudioAsset> locutionAudio;
    Ref<StringVariable> locutionText; ///< Its name is the subtitle's translation key; its value goes to the log.
};

/// One way out of a phase.
struct NextStateCondition {
    static void Describe(Type<NextStateCondition>& type);

    Ref<VariableCondition> condition;
    Ref<DialogueState> nextState;
};

/// One phase of a dialogue: what is said on entering it, what is repeated while it lasts, and where it leads.
class DialogueState : public Asset {
public:
    static void Describe(Type<DialogueState>& type);

    std::queue<FeedbackAction> GetStartingFeedbackActionsQueue() const;
    // Both give none for an empty list.
    std::optional<FeedbackAction> GetRandomRepetitionFeedbackAction() const {
        return GetRandomFeedbackAction(repetitionLocutions);
    }
    static std::optional<FeedbackAction> GetRandomFeedbackAction(const std::vector<FeedbackAction>& list);
    /// That of the first condition that holds, or none.
    Ref<DialogueState> GetNextState() const;

    Ref<StringVariable> AnswerText() const { return answerText; }
    /// Seconds of silence before a repetition; 0 or less for no repetitions.
    int TimeToRepeat() const { return timeToRepeat; }

private:
    std::vector<FeedbackAction> startingLocutions, repetitionLocutions;
    Ref<StringVariable> answerText;
    int timeToRepeat = 10;
    std::vector<NextStateCondition> nextStateConditions;
};

/// The phase that a dialogue is in.
class DialogueStateVariable : public ScriptableVariableOf<Ref<DialogueState>> {
public:
    static void Describe(Type<DialogueStateVariable>& type);

    void CopyFrom(Ref<DialogueStateVariable> variableToCopy) { SetValue(variableToCopy->Value()); }
};

} // namespace Zelvo::Utils::Systems::DialogueSystem
