#pragma once

#include "state/pause/PausableComponent.h"
#include "state/sets/SceneObjectRuntimeSet.h"
#include "training/feedback/FeedbackChannels.h"

#include <deque>

namespace Zelvo::Utils::Feedback {

/// Shows one message at a time on all the displays at and below its object, and keeps the others in order of arrival.
/// A display or callback that fails is logged, and holds nothing up.
class FeedbackDisplayController : public PausableComponent {
public:
    /// One request of a source.
    struct FeedbackMessage {
        std::string id;
        FeedbackActionList feedbackActions;
        float duration = 0, waitToStart = 0, waitToFinish = 0;
        Callback<> callback; ///< Runs each time that the message ends, forced or not.
    };

    static void Describe(Type<FeedbackDisplayController>& type);

    /// Drops the message, callback and all, while the object is inactive, and for an id that is cancelled, shown or
    /// queued.
    void Display(const std::string& id, const FeedbackActionList& feedbackActions, float duration, float waitToStart,
                 float waitToFinish, Callback<> feedbackActionsCallback);
    /// Never touches what is on show. For an id that is not queued either, it drops the next such message to arrive.
    void CancelDisplay(const std::string& id);
    /// Whether it ended the message on show. One that is already ending is left to it.
    bool ForceStopDisplay(const std::string& id);
    void CancelAndForceStopDisplay(const std::string& id);
    // Whatever the id. A hold lasts until it is lifted or a message ends, so it may be set ahead of the message.
    void PauseDisplay(const std::string& /*id*/) { Hold(true); }
    void ResumeDisplay(const std::string& /*id*/) { Hold(false); }
    /// Shows the message that ended last again, if nothing is on show and it has an id.
    void DisplayLast();
    /// Forgets the message on show, without a word to the displays or a look at the queue.
    void Close();

    bool IsDisplaying() const { return currentMessage != nullptr; }
    /// Whether a message of this id is on show, ending or queued, so that its callback is still to run.
    bool Holds(const std::string& id) const;

    void PauseObject() override;
    void ResumeObject() override;

private:
    using Message = std::shared_ptr<const FeedbackMessage>;

    void OnEnable() override { displays = GetComponentsInChildren<IFeedbackDisplay>(); }
    void OnFrame() override;

    bool IsShown(const std::string& id) const { return currentMessage && currentMessage->id == id; }
    std::deque<Message>::iterator FindQueued(const std::string& id);
    void ShowCurrent(Message message);
    void ShowNext(bool forceStopCurrent);
    void Hold(bool isHeld);
    void TellDisplays(const std::function<void(IFeedbackDisplay&)>& tell);

    Message currentMessage, lastMessage;
    std::deque<Message> messageQueue;
    std::vector<std::string> messagesToCancel;
    std::vector<Ref<IFeedbackDisplay>> displays;
    bool isFeedbackPaused = false;
    float timer = 0;
    Message _ending; ///< While its stop events and its callback run.
};

/// Lists its object in a set while it is enabled, which is how sources find the controller beside it.
class FeedbackDisplaySubscriber : public Component {
public:
    static void Describe(Type<FeedbackDisplaySubscriber>& type);

    void Subscribe() { runtimeSet->Add(Owner()); }
    void Unsubscribe() { runtimeSet->Remove(Owner()); }

private:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    Ref<SceneObjectRuntimeSet> runtimeSet;
};

} // namespace Zelvo::Utils::Feedback
