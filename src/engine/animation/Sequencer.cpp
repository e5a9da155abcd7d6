/*
 * Runs a timeline's clips from a time that moves on in the animation phase while playing. Build
 * turns the clips into cues sorted by start, Evaluate shows the stretch since the last showing,
 * and StartClips announces newly entered clips. Behaviours can call back and stop the sequencer,
 * so these loops hold their own pointer to the cues, which Rewind lets go.
 */
#include "engine/animation/Sequencer.h"

namespace Zelvo::Engine {

void Sequencer::Describe(Type<Sequencer>& type) {
    type.Field("timeline", &Sequencer::_timeline)
        .Field("playOnStart", &Sequencer::_playOnStart)
        .Operation("SetTime", &Sequencer::SetTime)
        .Operation("SetSpeed", &Sequencer::SetSpeed)
        .Operation("Evaluate", &Sequencer::Evaluate)
        .Operation("Play", &Sequencer::Play)
        .Operation("Pause", &Sequencer::Pause)
        .Operation("Resume", &Sequencer::Resume)
        .Operation("Stop", &Sequencer::Stop);
}

void Sequencer::OnEnable() { App().On(Phase::Animation).Add(this, &Sequencer::Advance); }

void Sequencer::OnStart() {
    if (_playOnStart) Play();
}

void Sequencer::OnDisable() {
    App().On(Phase::Animation).Remove(this, &Sequencer::Advance);
    Rewind();
}

void Sequencer::Play() {
    if (!_timeline || IsPlaying() || !IsActiveAndEnabled()) return;
    Build();
    _state = State::Playing;
    OnPlayed.Invoke();
}

void Sequencer::Pause() {
    if (IsPlaying()) _state = State::Paused;
}

void Sequencer::Resume() {
    if (_state == State::Paused) _state = State::Playing;
}

void Sequencer::Stop() {
    if (_state == State::Stopped) return;
    // Rewinding comes first, so that a listener finds the sequencer stopped and can play it again.
    Rewind();
    OnStopped.Invoke();
}

void Sequencer::Rewind() {
    _state = State::Stopped;
    _time = 0;
    _cues = nullptr;
}

void Sequencer::Build() {
    // Cues are kept until Rewind, so clips added to the timeline meanwhile are not played before
    // that.
    if (_cues) return;
    std::vector<Cue> cues;
    for (const std::shared_ptr<TimelineTrack>& track : _timeline->tracks) {
        if (!track) continue;
        for (const TimelineClip& clip : track->clips) {
            if (clip.content) cues.push_back({clip.start, clip.End(), clip.content->CreateBehaviour(Owner())});
        }
    }
    std::ranges::stable_sort(cues, {}, &Cue::start);
    _cues = std::make_shared<std::vector<Cue>>(std::move(cues));
}

void Sequencer::Evaluate() {
    if (!_timeline) return;
    Build();
    const auto cues = _cues;
    // A clip that was left or leapt over since the last showing is shown at the edge by which it was left.
    const float from = std::exchange(_shownTime, _time), to = _time;
    const auto show = [&](const Cue& cue) {
        if (cue.start > std::max(from, to) || cue.end < std::min(from, to)) return;
        // A clip from 1 to 3, left by a step from 2.5 to 3.5, is shown at 3 - 1 = 2, its end.
        Contained(this, [&] { cue.behaviour->Evaluate(Clamp(to, cue.start, cue.end) - cue.start); });
    };
    // The order follows the direction of travel, so that the clip reached last is shown last and
    // prevails where clips drive the same thing.
    if (to >= from) {
        std::for_each(cues->begin(), cues->end(), show);
    } else {
        std::for_each(cues->rbegin(), cues->rend(), show);
    }
}

void Sequencer::Advance() {
    if (!IsPlaying()) return;
    const float from = _time;
    SetTime(_time + DeltaTime() * _speed);
    Evaluate();
    StartClips(from, _time);
    // The state is asked again, since a behaviour may have stopped or paused the sequencer
    // meanwhile.
    if (IsPlaying() && (_speed > 0 ? _time >= Duration() : _speed < 0 && _time <= 0)) Stop();
}

void Sequencer::StartClips(float from, float to) {
    const auto cues = _cues;
    if (!cues) return;
    for (Cue& cue : *cues) {
        const bool holdsTime = cue.start <= to && to < cue.end;
        // Catches a clip shorter than a frame: one from 1 to 1.01 starts in a step from 0.99 to
        // 1.02, though neither time lies in it.
        const bool wasPassed = cue.start < std::max(from, to) && cue.end > std::min(from, to);
        const bool wasEntered = std::exchange(cue.isEntered, holdsTime);
        if (!wasEntered && (holdsTime || wasPassed)) Contained(this, [&] { cue.behaviour->OnClipStart(); });
        // A behaviour has stopped or restarted the sequencer, so the remaining cues are out of
        // date.
        if (_cues != cues) return;
    }
}

} // namespace Zelvo::Engine
