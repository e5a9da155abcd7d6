#pragma once

#include "state/variables/FloatVariable.h"
#include "training/feedback/FeedbackDisplayController.h"

namespace Zelvo::Utils::Feedback {

/// A source of feedback. It bundles the actions on its own object into one message, and sends that to every
/// FeedbackDisplayController of a set.
class FeedbackActions : public Component {
public:
    static void Describe(Type<FeedbackActions>& type);

    void RequestFeedback() { RequestFeedback({}); }
    /// The callback runs when the message ends, once for each controller that showed it.
    void RequestFeedback(Callback<> newCallback);

    void CancelFeedback() { TellControllers(&Controller::CancelDisplay); }
    void ForceStopFeedback() { TellControllers(&Controller::ForceStopDisplay); }
    void CancelAndForceStopFeedback() { TellControllers(&Controller::CancelAndForceStopDisplay); }
    // These three concern whatever message a controller has, also another source's.
    void PauseFeedback() { TellControllers(&Controller::PauseDisplay); }
    void ResumeFeedback() { TellControllers(&Controller::ResumeDisplay); }
    void RequestLastFeedback();
    /// Whether a controller still holds a message under the current id, on show or waiting.
    bool IsPending();

    float WaitToStartValue() const { return useFloatVariables ? waitToStartVariable->Value() : waitToStart; }
    float WaitToFinishValue() const { return useFloatVariables ? waitToFinishVariable->Value() : waitToFinish; }
    std::string FeedbackId() const;
    /// Counts only while `useInstanceIdAsFeedbackId` is clear.
    void SetFeedbackId(std::string id) { feedbackId = std::move(id); }

private:
    using Controller = FeedbackDisplayController;

    float ContentDuration(const FeedbackActionList& actions) const;
    void TellControllers(const std::function<void(Controller&, const std::string& id)>& tell);

    Ref<SceneObjectRuntimeSet> displays;
    float customDuration = 0; ///< Above 0, it replaces the longest duration of the actions.
    bool useFloatVariables = false;
    float waitToStart = 0, waitToFinish = 0;
    Ref<FloatVariable> waitToStartVariable, waitToFinishVariable;
    std::string feedbackId;
    bool useInstanceIdAsFeedbackId = true;
};

} // namespace Zelvo::Utils::Feedback
