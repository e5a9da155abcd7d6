/*
 * Turns a request on one object into a message on each display controller of a set.
 * RequestFeedback gathers the object's actions, works out the total duration and passes both on.
 * Cancelling, stopping, pausing and IsPending take the same route through TellControllers. Nothing
 * is remembered about what was sent: controllers are looked up at each call, and the feedback id
 * links later calls to the message.
 */
#include "training/feedback/FeedbackActions.h"

namespace Zelvo::Utils::Feedback {

void FeedbackActions::Describe(Type<FeedbackActions>& type) {
    type.Field("displays", &FeedbackActions::displays)
        .Field("customDuration", &FeedbackActions::customDuration)
        .Field("useFloatVariables", &FeedbackActions::useFloatVariables)
        .Field("waitToStart", &FeedbackActions::waitToStart)
        .Field("waitToStartVariable", &FeedbackActions::waitToStartVariable)
        .Field("waitToFinish", &FeedbackActions::waitToFinish)
        .Field("waitToFinishVariable", &FeedbackActions::waitToFinishVariable)
        .Field("feedbackId", &FeedbackActions::feedbackId)
        .Field("useInstanceIdAsFeedbackId", &FeedbackActions::useInstanceIdAsFeedbackId)
        .Property("WaitToStartValue", &FeedbackActions::WaitToStartValue)
        .Property("WaitToFinishValue", &FeedbackActions::WaitToFinishValue)
        .Property("FeedbackId", &FeedbackActions::FeedbackId, &FeedbackActions::SetFeedbackId)
        .Operation("RequestFeedback", Overload<>(&FeedbackActions::RequestFeedback))
        .Operation("CancelFeedback", &FeedbackActions::CancelFeedback)
        .Operation("ForceStopFeedback", &FeedbackActions::ForceStopFeedback)
        .Operation("CancelAndForceStopFeedback", &FeedbackActions::CancelAndForceStopFeedback)
        .Operation("PauseFeedback", &FeedbackActions::PauseFeedback)
        .Operation("ResumeFeedback", &FeedbackActions::ResumeFeedback)
        .Operation("RequestLastFeedback", &FeedbackActions::RequestLastFeedback);
}

void FeedbackActions::RequestFeedback(Callback<> newCallback) {
    const FeedbackActionList actions = GetComponents<IFeedbackAction>();
    // Actions of 2 and 3.5 seconds with waits of 0.5 and 1 give 3.5 + 0.5 + 1 = 5 seconds, as the
    // actions run side by side.
    const float duration = ContentDuration(actions) + WaitToStartValue() + WaitToFinishValue();
    // Capturing by reference works because TellControllers makes its calls before it returns. The
    // callback is not moved, since several controllers may need it.
    TellControllers([&](Controller& controller, const std::string& id) {
        controller.Display(id, actions, duration, WaitToStartValue(), WaitToFinishValue(), newCallback);
    });
}

void FeedbackActions::RequestLastFeedback() {
    TellControllers([](Controller& controller, const std::string&) { controller.DisplayLast(); });
}

bool FeedbackActions::IsPending() {
    bool isPending = false;
    // One controller that holds the message is enough; with no controllers the answer is false.
    TellControllers([&](Controller& controller, const std::string& id) { isPending |= controller.Holds(id); });
    return isPending;
}

std::string FeedbackActions::FeedbackId() const {
    // Worked out at each call, so changing the id or the flag after a request leaves a later
    // cancel with a different id from the message's.
    return useInstanceIdAsFeedbackId ? ToText(InstanceId()) : feedbackId;
}

float FeedbackActions::ContentDuration(const FeedbackActionList& actions) const {
    if (customDuration > 0) {
        // This branch asks no action for its duration, so each is told to refresh instead.
        for (const Ref<IFeedbackAction>& action : actions) action->Refresh();
        return customDuration;
    }
    // Starting at 0 means that an object without actions still sends a message, lasting just the
    // two waits.
    float longest = 0;
    for (const Ref<IFeedbackAction>& action : actions) longest = std::max(longest, action->GetDuration());
    return longest;
}

void FeedbackActions::TellControllers(const std::function<void(Controller&, const std::string& id)>& tell) {
    // Loops over a copy because what a controller runs in response may change the set.
    for (const Ref<SceneObject>& object : std::vector(displays->Items())) {
        const Ref<Controller> controller = object ? object->GetComponent<Controller>() : nullptr;
        if (controller) tell(*controller, FeedbackId());
    }
}

} // namespace Zelvo::Utils::Feedback
