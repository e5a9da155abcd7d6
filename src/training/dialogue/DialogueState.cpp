/*
 * Answers what a dialogue phase says and where it leads, and describes the dialogue types to the
 * type system by name. Opening lines are handed out as a queue, other lines are drawn at random,
 * and the next phase comes from an ordered scan of conditions. These queries leave the phase
 * itself unchanged.
 */
#include "training/dialogue/DialogueState.h"

namespace Zelvo::Utils::Systems::DialogueSystem {

void FeedbackAction::Describe(Type<FeedbackAction>& type) {
    type.Field("locutionAudio", &FeedbackAction::locutionAudio).Field("locutionText", &FeedbackAction::locutionText);
}

void NextStateCondition::Describe(Type<NextStateCondition>& type) {
    type.Field("condition", &NextStateCondition::condition).Field("nextState", &NextStateCondition::nextState);
}

void DialogueState::Describe(Type<DialogueState>& type) {
    type.Field("startingLocutions", &DialogueState::startingLocutions)
        .Field("repetitionLocutions", &DialogueState::repetitionLocutions)
        .Field("answerText", &DialogueState::answerText)
        .Field("timeToRepeat", &DialogueState::timeToRepeat)
        .Field("nextStateConditions", &DialogueState::nextStateConditions)
        .Property("AnswerText", &DialogueState::AnswerText)
        .Property("TimeToRepeat", &DialogueState::TimeToRepeat);
}

std::queue<FeedbackAction> DialogueState::GetStartingFeedbackActionsQueue() const {
    // The queue is built from a copy, so a caller can pop lines off it without using up the
    // phase's own list.
    return std::queue(std::deque(startingLocutions.begin(), startingLocutions.end()));
}

std::optional<FeedbackAction> DialogueState::GetRandomFeedbackAction(const std::vector<FeedbackAction>& list) {
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(App().GetRandom().Index(list.size()))];
}

Ref<DialogueState> DialogueState::GetNextState() const {
    for (const auto& [condition, nextState] : nextStateConditions) {
        // List order is priority: if the second and third conditions both hold, the second one's
        // state is returned.
        if (condition->IsSatisfied()) return nextState;
    }
    return {};
}

void DialogueStateVariable::Describe(Type<DialogueStateVariable>& type) {
    type.Base<ScriptableVariableOf<Ref<DialogueState>>>().Operation("CopyFrom", &DialogueStateVariable::CopyFrom);
}

} // namespace Zelvo::Utils::Systems::DialogueSystem
