/*
 * Moves a sequencer's time on request, either by posing it at a given moment or by playing on from
 * there. Playing in reverse has two forms: PlayFromPoint uses a negative speed, while
 * PlayBackwardsFromPoint pauses the sequencer and steps it from a routine. A separate flag
 * remembers whether a pause interrupted playback, so that resuming restarts nothing else.
 */
#include "training/animation/TimelineController.h"

namespace Zelvo::Utils::Animation {

void TimelineController::Describe(Type<TimelineController>& type) {
    using Self = TimelineController;
    type.Field("_timeline", &Self::_timeline)
        .Field("currentInterpolation", &Self::currentInterpolation)
        .Field("currentInterpolationValue", &Self::currentInterpolationValue)
        .Field("maximumDuration", &Self::maximumDuration)
        .Operation("SetTimeAndEvaluate", &Self::SetTimeAndEvaluate)
        .Operation("LerpAnimationWithInterpolation", &Self::LerpAnimationWithInterpolation)
        .Operation("PlayFromPoint", &Self::PlayFromPoint)
        .Operation("PlayFromCurrentTime", &Self::PlayFromCurrentTime)
        .Operation("PlayBackwardsFromPoint", &Self::PlayBackwardsFromPoint)
        .Operation("PlayReversed", &Self::PlayReversed)
        .Operation("PlayNormal", &Self::PlayNormal)
        .Operation("PauseObject", &Self::PauseObject)
        .Operation("ResumeObject", &Self::ResumeObject);
}

void TimelineController::SetTimeAndEvaluate(float time) {
    if (!_timeline) return;
    _timeline->SetTime(time);
    _timeline->Evaluate();
}

void TimelineController::LerpAnimationWithInterpolation(float interpolationValue) {
    // On a timeline of 8 seconds, 0.25 gives 2 seconds, and 1.5 is clamped to give 8.
    SetTimeAndEvaluate(Clamp01(interpolationValue) * Duration());
}

void TimelineController::PlayFromPoint(float time, bool reverse) {
    if (!_timeline) return;
    SetTimeAndEvaluate(time);
    _timeline->SetSpeed(reverse ? -1 : 1);
    _timeline->Play();
}

void TimelineController::PlayNormal() { PlayFromPoint(0, false); }

void TimelineController::PlayFromCurrentTime(bool reverse) {
    if (!_timeline) return;
    // Reverse play from the current time takes the stepping route, not the negative speed that
    // PlayFromPoint would set.
    if (reverse) return PlayBackwardsFromPoint(_timeline->Time());
    PlayFromPoint(_timeline->Time(), false);
}

void TimelineController::PlayBackwardsFromPoint(float time) {
    if (!_timeline) return;
    if (time > Duration()) {
        DebugManager::LogWarning("Starting point exceeds the timeline duration. Clamping to the timeline's end.");
    }
    // Paused so that the sequencer's own clock does not move the time between the routine's steps.
    _timeline->Pause();
    // A start of 12 on a timeline of 10 seconds is warned about above and begins at 10.
    StartRoutine(StepBackwards(std::min(time, Duration())));
}

Routine TimelineController::StepBackwards(float time) {
    while (time > 0) {
        time -= DeltaTime();
        SetTimeAndEvaluate(time);
        co_await NextFrame();
    }
    // The timeline may have gone while the routine waited for a frame.
    if (!_timeline) co_return;
    _timeline->SetTime(0);
    // Clears a speed of -1 that an earlier reversed PlayFromPoint may have left.
    _timeline->SetSpeed(1);
}

void TimelineController::PauseObject() {
    // A timeline that was not playing is left unmarked, so ResumeObject will not start it.
    if (_isPaused || !_timeline || !_timeline->IsPlaying()) return;
    _isPaused = true;
    _timeline->Pause();
}

void TimelineController::ResumeObject() {
    // The flag is cleared even when the timeline is gone, and a second call does nothing.
    if (std::exchange(_isPaused, false) && _timeline) _timeline->Resume();
}

void TimelineController::OnValuesEdited() {
    if (!_timeline) return;
    // Shown to the author only as information: each edit overwrites it with the real length.
    maximumDuration = Duration();
    LerpAnimationWithInterpolation(currentInterpolationValue);
}

} // namespace Zelvo::Utils::Animation
