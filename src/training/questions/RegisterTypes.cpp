/*
 * Adds the question assets and components to the type registry, the supervisor's panel as a type
 * of its own.
 */
#include "training/RegisterTypes.h"

#include "training/questions/QuestionPanel.h"

namespace Zelvo::Training {

void RegisterQuestionTypes(TypeRegistry& types) {
    using namespace Utils::Systems::Question;
    types.Add<QuestionData, QuestionAsker, AnswerButton, QuestionPanel, SupervisorQuestionPanel>();
    types.Add<QuestionPresenter, QuestionPanelMover>();
}

} // namespace Zelvo::Training
