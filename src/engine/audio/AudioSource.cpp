/*
 * Plays one main sound and overlapping one-shots, and adds them to the listener's mix. Both are
 * timed on the playhead, a clock in seconds of sound that runs at the pitch and stands still in a
 * pause; a voice notes the playhead at its start. AddVoice keeps the voice's position in `mixed`,
 * so that successive blocks join up, and corrects it when it strays from the playhead.
 */
#include "engine/audio/AudioSource.h"

namespace Zelvo::Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip)
        .Field("loop", &AudioSource::_loop)
        .Field("volume", &AudioSource::_volume)
        .Field("pitch", &AudioSource::_pitch)
        .Field("mixerGroup", &AudioSource::mixerGroup)
        .Field("playOnCreate", &AudioSource::playOnCreate)
        .Operation("SetClip", &AudioSource::SetClip)
        .Operation("SetLoop", &AudioSource::SetLoop)
        .Operation("SetVolume", &AudioSource::SetVolume)
        .Operation("SetPitch", &AudioSource::SetPitch)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOneShot", [](AudioSource& source, Ref<AudioClip> clip) { source.PlayOneShot(clip); })
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);
}

void AudioSource::OnEnable() {
    if (playOnCreate) Play();
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip != _clip) _main = {};
    _clip = clip;
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (!IsLive(_main) || _main.loops == loop) return;
    // Whole rounds played, in seconds. With a clip of 2 seconds and 5 played, Time is 1 and this
    // is 4. Taking it off leaves 1 played, so that a sound that stops looping finishes its round
    // instead of ending at once.
    const double roundsPlayed = Playhead() - _main.start - Time();
    _main.start += roundsPlayed;
    _main.mixed -= roundsPlayed;
    _main.loops = loop;
}

void AudioSource::SetPitch(float pitch) {
    // Settles the time so far at the old pitch: 2 seconds at 1, then 1 at 2, make a playhead of 4.
    Anchor();
    _pitch = pitch;
}

void AudioSource::Play() {
    // Read before BeginSounding, which ends the pause.
    const bool resumes = _isPaused && IsLive(_main);
    if (_clip && BeginSounding() && !resumes) _main = {.clip = _clip, .loops = _loop, .start = Playhead()};
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volume) {
    if (!clip || !BeginSounding()) return;
    std::erase_if(_oneShots, [&](const Voice& voice) { return !IsLive(voice); });
    _oneShots.push_back({.clip = clip, .volume = ClampVolume(volume), .start = Playhead()});
}

void AudioSource::Stop() {
    _main = {};
    _oneShots.clear();
    UnPause();
}

void AudioSource::Pause() {
    // Has to come first, since the playhead stops counting once `_isPaused` is set.
    Anchor();
    _isPaused = true;
}

void AudioSource::UnPause() {
    // Moves the anchor to now while still paused, so that the pause itself does not count.
    Anchor();
    _isPaused = false;
}

bool AudioSource::IsPlaying() const {
    if (_isPaused) return false;
    return IsLive(_main) || std::ranges::any_of(_oneShots, [&](const Voice& voice) { return IsLive(voice); });
}

float AudioSource::Time() const {
    return IsLive(_main) ? static_cast<float>(std::fmod(Playhead() - _main.start, _main.clip->Length())) : 0;
}

bool AudioSource::BeginSounding() {
    if (!IsActiveAndEnabled()) {
        Log::Warning(fmt::format("The audio source of {} is switched off, and cannot play.", Name()), this);
        return false;
    }
    UnPause();
    AudioListener::Hear(*this);
    return true;
}

bool AudioSource::IsLive(const Voice& voice) const {
    // An empty clip is never live, which also keeps Time from dividing by a length of 0.
    if (!voice.clip || voice.clip->FrameCount() == 0) return false;
    return voice.loops || Playhead() - voice.start < voice.clip->Length();
}

double AudioSource::Playhead() const {
    return _anchoredPlayhead + (_isPaused ? 0 : (App().GetClock().RealTime() - _anchorTime) * Pitch());
}

void AudioSource::Anchor() {
    // Needs the old anchor time, so it goes before that is renewed.
    _anchoredPlayhead = Playhead();
    _anchorTime = App().GetClock().RealTime();
}

void AudioSource::AddTo(std::span<float> stereo, int rate) {
    if (_isPaused || Pitch() == 0) return;
    AddVoice(_main, stereo, rate);
    for (Voice& voice : _oneShots) AddVoice(voice, stereo, rate);
}

void AudioSource::AddVoice(Voice& voice, std::span<float> stereo, int rate) const {
    constexpr double MostDriftSeconds = 0.25;
    if (!voice.clip) return;
    const double due = Playhead() - voice.start;
    // The pitch turns the limit from real seconds into seconds of sound: 0.5 at pitch 2.
    if (std::abs(voice.mixed - due) > MostDriftSeconds * Pitch()) voice.mixed = due;
    // The mix, not the clock, decides when the sound is over, so that its last moments are not cut off.
    if (!voice.loops && voice.mixed >= voice.clip->Length()) {
        voice.mixed = std::max(voice.mixed, due);
        return;
    }

    const AudioClip& clip = *voice.clip;
    const float gain = Volume() * voice.volume * (mixerGroup ? mixerGroup->Volume() : 1);
    // Seconds of sound for each output frame: pitch 1.5 at 48000 gives 1/32000. The clip's own
    // rate comes in with StereoAt.
    const double step = double{Pitch()} / rate;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2, voice.mixed += step) {
        const Vector2 sound = clip.StereoAt(voice.mixed, voice.loops) * gain;
        stereo[i] += sound.x;
        stereo[i + 1] += sound.y;
    }
}

} // namespace Zelvo::Engine
