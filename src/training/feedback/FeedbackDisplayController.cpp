/*
 * Plays messages one after another on the displays found when the controller was enabled. Display
 * shows a message at once when none is on show and otherwise queues it; OnFrame counts its
 * seconds, and ShowNext ends it, runs its callback and takes the next from the queue. A set
 * currentMessage is what marks the controller as busy, and it stays set while a message is ending.
 * Displays and callbacks may call back into the controller at any of these steps, so the order in
 * which the state changes matters.
 */
#include "training/feedback/FeedbackDisplayController.h"

namespace Zelvo::Utils::Feedback {

void FeedbackDisplayController::Describe(Type<FeedbackDisplayController>& type) {
    type.Base<PausableComponent>()
        .Property("IsDisplaying", &FeedbackDisplayController::IsDisplaying)
        .Operation("CancelDisplay", &FeedbackDisplayController::CancelDisplay)
        .Operation("ForceStopDisplay", &FeedbackDisplayController::ForceStopDisplay)
        .Operation("CancelAndForceStopDisplay", &FeedbackDisplayController::CancelAndForceStopDisplay)
        .Operation("PauseDisplay", &FeedbackDisplayController::PauseDisplay)
        .Operation("ResumeDisplay", &FeedbackDisplayController::ResumeDisplay)
        .Operation("DisplayLast", &FeedbackDisplayController::DisplayLast)
        .Operation("Close", &FeedbackDisplayController::Close);
}

void FeedbackDisplayController::Display(const std::string& id, const FeedbackActionList& feedbackActions,
                                        float duration, float waitToStart, float waitToFinish,
                                        Callback<> feedbackActionsCallback) {
    if (!Owner().IsActiveInScene()) return;
    // A cancellation is used up by the arrival that it drops. An id that was cancelled twice in
    // advance loses its next two requests, and the third goes through.
    if (const auto cancelled = std::ranges::find(messagesToCancel, id); cancelled != messagesToCancel.end()) {
        messagesToCancel.erase(cancelled);
        return;
    }
    const auto message = std::make_shared<FeedbackMessage>(id, feedbackActions, duration, waitToStart, waitToFinish,
                                                           feedbackActionsCallback);
    if (!IsDisplaying()) return ShowCurrent(message);
    if (!IsShown(id) && FindQueued(id) == messageQueue.end()) messageQueue.push_back(message);
}

void FeedbackDisplayController::CancelDisplay(const std::string& id) {
    if (IsShown(id)) return;
    if (const auto queued = FindQueued(id); queued != messageQueue.end()) {
        messageQueue.erase(queued);
    } else {
        messagesToCancel.push_back(id);
    }
}

bool FeedbackDisplayController::ForceStopDisplay(const std::string& id) {
    // While stop events and the callback run, the message still counts as shown. Refusing it here
    // keeps a handler that stops its own message from entering ShowNext a second time.
    if (!IsShown(id) || currentMessage == _ending) return false;
    ShowNext(true);
    return true;
}

void FeedbackDisplayController::CancelAndForceStopDisplay(const std::string& id) {
    if (!ForceStopDisplay(id)) CancelDisplay(id);
}

void FeedbackDisplayController::DisplayLast() {
    // Goes straight to ShowCurrent, so pending cancellations are not consulted, and the callback
    // runs again at the end.
    if (!IsDisplaying() && lastMessage && !lastMessage->id.empty()) ShowCurrent(lastMessage);
}

bool FeedbackDisplayController::Holds(const std::string& id) const {
    return IsShown(id) || std::ranges::find(messageQueue, id, &FeedbackMessage::id) != messageQueue.end();
}

void FeedbackDisplayController::Close() {
    timer = 0;
    currentMessage = nullptr;
}

void FeedbackDisplayController::PauseObject() {
    if (IsPaused()) return;
    // Shares its flag with PauseDisplay, so if that already holds the message the displays are not
    // told again, and ResumeObject lifts either hold.
    Hold(true);
    SetIsPaused(true);
}

void FeedbackDisplayController::ResumeObject() {
    if (!IsPaused()) return;
    Hold(false);
    SetIsPaused(false);
}

void FeedbackDisplayController::OnFrame() {
    if (!IsDisplaying()) return;
    if (!isFeedbackPaused) timer += DeltaTime();
    // The comparison is strict: with a duration of 2, a timer of exactly 2 goes on, and 2.01 ends
    // it. A message of 0 seconds therefore lasts until the first frame that adds time.
    if (timer > currentMessage->duration) ShowNext(false);
}

auto FeedbackDisplayController::FindQueued(const std::string& id) -> std::deque<Message>::iterator {
    return std::ranges::find(messageQueue, id, &FeedbackMessage::id);
}

void FeedbackDisplayController::ShowCurrent(Message message) {
    // Set before the displays are told, so that a request they make in response is queued and does
    // not start a second message.
    currentMessage = message;
    timer = 0;
    TellDisplays([&](IFeedbackDisplay& display) {
        // What an earlier display set off may have ended the message already.
        if (currentMessage != message) return;
        display.ShowFeedback(message->feedbackActions, message->duration, message->waitToStart, message->waitToFinish);
    });
}

void FeedbackDisplayController::ShowNext(bool forceStopCurrent) {
    isFeedbackPaused = false;
    _ending = currentMessage;
    TellDisplays([&](IFeedbackDisplay& display) { display.StopFeedback(forceStopCurrent); });
    // A stop event may have called Close, and then there is no message left whose callback could
    // run. Otherwise currentMessage is still set during the callback, so a new request made there
    // joins the queue, and one with the same id is dropped.
    if (currentMessage) {
        lastMessage = currentMessage;
        Contained(this, Callback<>(lastMessage->callback));
    }
    _ending = nullptr;

    if (messageQueue.empty()) {
        // Comes before HideFeedback, so that a request made by a display while it hides finds the
        // controller idle and is shown at once.
        Close();
        return TellDisplays(&IFeedbackDisplay::HideFeedback);
    }
    const Message next = messageQueue.front();
    messageQueue.pop_front();
    ShowCurrent(next);
}

void FeedbackDisplayController::Hold(bool isHeld) {
    if (std::exchange(isFeedbackPaused, isHeld) == isHeld) return;
    TellDisplays(isHeld ? &IFeedbackDisplay::PauseFeedback : &IFeedbackDisplay::ResumeFeedback);
}

void FeedbackDisplayController::TellDisplays(const std::function<void(IFeedbackDisplay&)>& tell) {
    // Loops over a copy, because a display may set off OnEnable, which replaces the list. The null
    // test passes over displays that are gone.
    for (const Ref<IFeedbackDisplay>& display : std::vector(displays)) {
        if (display) Contained(display.As<Object>(), [&] { tell(*display); });
    }
}

void FeedbackDisplaySubscriber::Describe(Type<FeedbackDisplaySubscriber>& type) {
    type.Field("runtimeSet", &FeedbackDisplaySubscriber::runtimeSet)
        .Operation("Subscribe", &FeedbackDisplaySubscriber::Subscribe)
        .Operation("Unsubscribe", &FeedbackDisplaySubscriber::Unsubscribe);
}

} // namespace Zelvo::Utils::Feedback
