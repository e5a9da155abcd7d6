/*
 * Runs a character's speech as a chain of steps, driven by the phase variable, the end of each
 * line and a timer. EnterPhase fills a queue with the phase's starting lines; Play requests one
 * line and stores in _afterLine the step that EndLine runs when that line is over. PlayStarting
 * leads back to itself until the queue is empty, then SetTimer waits, and PlayRepetition says a
 * line that leads to SetTimer again. Changing _afterLine while a line is being said therefore
 * redirects what follows it.
 */
#include "training/dialogue/DialoguePlayer.h"

#include <fmt/ranges.h>

namespace Zelvo::Utils::Systems::DialogueSystem {

namespace {

/// Sixteen random bytes, as "0A-F3-...".
std::string FreshId() {
    const std::string bytes = SecureRandomBytes(16);
    return fmt::format("{:02X}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), "-"));
}

} // namespace

void DialoguePlayer::Describe(Type<DialoguePlayer>& type) {
    type.Field("currentDialogStateVariable", &DialoguePlayer::currentDialogStateVariable)
        .Field("timer", &DialoguePlayer::timer)
        .Field("isAnimationPlayingVariable", &DialoguePlayer::isAnimationPlayingVariable)
        .Field("feedbackActions", &DialoguePlayer::feedbackActions)
        .Field("textFeedbackAction", &DialoguePlayer::textFeedbackAction)
        .Field("audioFeedbackAction", &DialoguePlayer::audioFeedbackAction)
        .Field("onStateChanged", &DialoguePlayer::onStateChanged)
        .Operation("ChangeState", &DialoguePlayer::ChangeState)
        .Operation("PauseTimer", &DialoguePlayer::PauseTimer)
        .Operation("PlayTimer", &DialoguePlayer::PlayTimer);
}

void DialoguePlayer::ChangeState() {
    const Ref<DialogueState> next = Phase()->GetNextState();
    Log::Info("Dialogue: ChangeState to " + (next ? next->Name() : "NO NEXT STATE"));
    // Setting the variable is what leads to EnterPhase, through the subscription made in OnEnable.
    // Without a next state the current phase simply goes on.
    if (next) currentDialogStateVariable->SetValue(next);
}

void DialoguePlayer::PauseTimer() {
    timer->Stop();
    Log::Info("Dialogue: Halted waiting to repeat by animation trigger");
}

void DialoguePlayer::PlayTimer() {
    timer->Resume();
    Log::Info("Dialogue: Resume waiting to repeat by animation trigger");
}

void DialoguePlayer::OnEnable() { currentDialogStateVariable->Subscribe(this, {this, &DialoguePlayer::EnterPhase}); }
void DialoguePlayer::OnDisable() { currentDialogStateVariable->Unsubscribe(this, {this, &DialoguePlayer::EnterPhase}); }

void DialoguePlayer::EnterPhase() {
    // Emptied before the check for a phase, so the old phase's unsaid lines are dropped even when
    // no phase follows.
    startingFeedbackActionsQueue = {};
    if (!Phase()) return timer->Stop();
    Log::Info("Dialogue: Entering phase " + Phase()->Name(), Owner());
    onStateChanged.Invoke();
    // Ends the old phase's wait, which could otherwise finish and bring a repetition in among the
    // new starting lines.
    timer->Stop();
    startingFeedbackActionsQueue = Phase()->GetStartingFeedbackActionsQueue();
    // The source holds one line at a time, so a line that is being said is followed by the new phase's lines, or, when
    // it has none, by what it led to.
    if (!feedbackActions->IsPending()) return PlayStarting();
    if (!startingFeedbackActionsQueue.empty()) _afterLine = &DialoguePlayer::PlayStarting;
}

void DialoguePlayer::PlayStarting() {
    if (startingFeedbackActionsQueue.empty()) return;
    // A copy, because pop destroys the element that front refers to.
    const FeedbackAction line = startingFeedbackActionsQueue.front();
    startingFeedbackActionsQueue.pop();
    // The queue is tested after the pop: of two lines, the first leads back here and the second to
    // SetTimer.
    Play(line, "starting",
         startingFeedbackActionsQueue.empty() ? &DialoguePlayer::SetTimer : &DialoguePlayer::PlayStarting);
}

void DialoguePlayer::PlayRepetition() {
    if (!Phase()) return;
    if (const auto line = Phase()->GetRandomRepetitionFeedbackAction())
        Play(*line, "repetition", &DialoguePlayer::SetTimer);
}

void DialoguePlayer::Play(const FeedbackAction& line, std::string_view kind, Step then) {
    // Set before the request, so that EndLine finds the right step even if the end is reported at
    // once.
    _afterLine = then;
    feedbackActions->SetFeedbackId(FreshId());
    textFeedbackAction->textAsset = line.locutionText;
    audioFeedbackAction->audioAsset = line.locutionAudio;
    feedbackActions->RequestFeedback({this, &DialoguePlayer::EndLine});
    Log::Info(fmt::format("Dialogue: Playing {} {}", kind, line.locutionText ? line.locutionText->Text() : ""));
}

void DialoguePlayer::EndLine() {
    if (_afterLine) (this->*_afterLine)();
}

void DialoguePlayer::SetTimer() {
    timer->Stop();
    // Taken off before it is added again, so that one finish of the timer brings one repetition;
    // it also stays off when no wait follows.
    timer->timerEvents.OnFinished.Remove(this, &DialoguePlayer::PlayRepetition);
    const int seconds = Phase() ? Phase()->TimeToRepeat() : 0;
    if (seconds <= 0) return;
    timer->time = static_cast<float>(seconds);
    timer->timerEvents.OnFinished.Add(this, &DialoguePlayer::PlayRepetition);
    timer->Begin();
    Log::Info(fmt::format("Dialogue: Waiting seconds to repeat {}", seconds), Owner());
    // Comes after Begin because it halts the wait just started, which PlayTimer can then resume.
    if (isAnimationPlayingVariable->Value()) PauseTimer();
}

} // namespace Zelvo::Utils::Systems::DialogueSystem
