#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Feedback {

/// What a message says on one channel: a subtitle, a voice, a highlight.
class IFeedbackAction {
public:
    virtual ~IFeedbackAction() = default;

    /// The seconds that it needs. It is asked at each request, and so may bring its content up to date here.
    virtual float GetDuration() = 0;
    /// Takes the place of GetDuration for a source that sets the duration itself.
    virtual void Refresh() {}
};

/// An action may be destroyed while its message waits.
using FeedbackActionList = std::vector<Ref<IFeedbackAction>>;

/// One output channel under a FeedbackDisplayController.
class IFeedbackDisplay {
public:
    virtual ~IFeedbackDisplay() = default;

    /// In seconds; `duration` includes both waits.
    virtual void ShowFeedback(const FeedbackActionList& actions, float duration, float waitToStart,
                              float waitToFinish) = 0;
    /// `forceStop` when the message is cut short.
    virtual void StopFeedback(bool forceStop) = 0;
    virtual void PauseFeedback() = 0;
    virtual void ResumeFeedback() = 0;
    /// The queue has run empty.
    virtual void HideFeedback() = 0;
};

/// The seconds of a message: all of it, and the two waits within that.
struct FeedbackTiming {
    float duration = 0, waitToStart = 0, waitToFinish = 0;
};

/// A display for one class of action. It sits out everything that concerns a message without such an action.
template <class Action>
class FeedbackDisplayOf : public Component, public IFeedbackDisplay {
public:
    void ShowFeedback(const FeedbackActionList& actions, float duration, float waitToStart, float waitToFinish) final {
        const Ref<Action> action = GetAction(actions);
        feedbackActionActive = static_cast<bool>(action);
        if (feedbackActionActive) Show(*action, {duration, waitToStart, waitToFinish});
    }
    void StopFeedback(bool forceStop) final {
        if (feedbackActionActive) Stop(forceStop);
    }
    void PauseFeedback() final {
        if (feedbackActionActive) Hold(true);
    }
    void ResumeFeedback() final {
        if (feedbackActionActive) Hold(false);
    }
    void HideFeedback() final {
        if (feedbackActionActive) Hide();
    }

private:
    virtual void Show(Action& action, FeedbackTiming timing) = 0;
    virtual void Stop(bool isForced) = 0;
    virtual void Hold(bool /*isHeld*/) {}
    virtual void Hide() {}

    static Ref<Action> GetAction(const FeedbackActionList& actions) {
        for (const Ref<IFeedbackAction>& action : actions) {
            if (const Ref<Action> own = action.As<Action>()) return own;
        }
        return {};
    }

    bool feedbackActionActive = false;
};

} // namespace Zelvo::Utils::Feedback
