/*
 * Starts a sequencer at a requested time with the stored speed factor, and pauses it on request.
 */
#include "training/animation/TimelinePlayer.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Animation {

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
    type.Field("_timeline", &TimelinePlayer::_timeline)
        .Field("_slowFactor", &TimelinePlayer::_slowFactor)
        .Operation("SlowFactor", &TimelinePlayer::SlowFactor)
        .Operation("PlayAtPoint", &TimelinePlayer::PlayAtPoint)
        .Operation("Pause", &TimelinePlayer::Pause);
}

void TimelinePlayer::PlayAtPoint(float time) {
    if (!_timeline) return;
    DebugManager::Log("playing timeline at point");
    _timeline->Play();
    _timeline->SetTime(time);
    // Written on every call, so a speed set elsewhere does not carry over. A factor of 0.5 spends
    // two seconds on each second of the timeline.
    _timeline->SetSpeed(_slowFactor);
}

void TimelinePlayer::Pause() {
    if (_timeline) _timeline->Pause();
}

} // namespace Zelvo::Utils::Animation
