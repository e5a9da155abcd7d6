/*
 * Enters the feedback components in the type registry: the controller with its sources and
 * subscriber, then the actions and displays channel by channel.
 */
#include "training/RegisterTypes.h"

#include "training/feedback/AudioFeedback.h"
#include "training/feedback/FeedbackActions.h"
#include "training/feedback/HighlightFeedback.h"
#include "training/feedback/SceneEventFeedback.h"
#include "training/feedback/TextFeedback.h"

namespace Zelvo::Training {

// The using directive stays inside the function, which keeps the feedback names out of
// Zelvo::Training.
void RegisterFeedbackTypes(TypeRegistry& types) {
    using namespace Utils::Feedback;
    types.Add<FeedbackActions, FeedbackDisplayController, FeedbackDisplaySubscriber>();
    types.Add<TextFeedbackAction, TextFeedbackDisplay, AudioFeedbackAction, AudioFeedbackDisplay>();
    types.Add<SceneEventFeedbackAction, SceneEventFeedbackDisplay>();
    types.Add<HighlightFeedbackAction, HighlightFeedbackDisplay, HighlightSetter>();
}

} // namespace Zelvo::Training
