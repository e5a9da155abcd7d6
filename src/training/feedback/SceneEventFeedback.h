#pragma once

#include "training/feedback/FeedbackChannels.h"

namespace Zelvo::Utils::Feedback {

/// Scene events for a message's beginning and its end.
class SceneEventFeedbackAction : public Component, public IFeedbackAction {
public:
    static void Describe(Type<SceneEventFeedbackAction>& type) {
        type.Field("startFeedbackEvent", &SceneEventFeedbackAction::startFeedbackEvent)
            .Field("endFeedbackEvent", &SceneEventFeedbackAction::endFeedbackEvent);
    }

    float GetDuration() override { return 0; }

    SceneEvent<> startFeedbackEvent;
    SceneEvent<> endFeedbackEvent; ///< Not for a message that is cut short.
};

/// Raises a message's scene events.
class SceneEventFeedbackDisplay : public FeedbackDisplayOf<SceneEventFeedbackAction> {
    void Show(SceneEventFeedbackAction& action, FeedbackTiming) override {
        _action = action;
        endFeedbackEvent = action.endFeedbackEvent;
        action.startFeedbackEvent.Invoke();
    }

    void Stop(bool isForced) override {
        if (!isForced) (_action ? _action->endFeedbackEvent : endFeedbackEvent).Invoke();
    }

    Ref<SceneEventFeedbackAction> _action;
    SceneEvent<> endFeedbackEvent; ///< Stands in for that of an action that is destroyed in mid-message.
};

} // namespace Zelvo::Utils::Feedback
