#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"

namespace Zelvo::Engine {

/// Plays a clip, and any number of one-shots over it. It keeps time on the clock's real time, so it behaves the same
/// whether or not anyone listens, and whatever the time scale. Switching it or its object off stops it.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    Ref<AudioClip> Clip() const { return _clip; }
    /// Another clip ends the one that plays.
    void SetClip(Ref<AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    float Volume() const { return ClampVolume(_volume); }
    void SetVolume(float volume) { _volume = ClampVolume(volume); }
    /// The speed, from 0 to 3.
    float Pitch() const { return _pitch > 0 ? std::min(_pitch, 3.0f) : 0; }
    void SetPitch(float pitch);

    /// From the clip's beginning, or from where it was paused.
    void Play();
    /// Ignores none.
    void PlayOneShot(Ref<AudioClip> clip, float volume = 1);
    void Stop();
    void Pause();
    void UnPause();
    /// Whether the clip or a one-shot is sounding: not when paused, ended or without a clip.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 once it has stopped.
    float Time() const;

    Ref<AudioMixerGroup> mixerGroup;
    bool playOnCreate = false; ///< Also each time that it is switched on again.

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioListener;

    /// One sounding of a clip.
    struct Voice {
        Ref<AudioClip> clip;
        float volume = 1;
        bool loops = false;
        double start = 0; ///< On the playhead.
        double mixed = 0; ///< Seconds of it that the listener has had.
    };

    bool BeginSounding();
    bool IsLive(const Voice& voice) const;
    /// Seconds of sound that have passed: it stands still in a pause and runs at the pitch.
    double Playhead() const;
    /// Fixes the playhead's present reading, ahead of a change of its pace.
    void Anchor();
    void AddTo(std::span<float> stereo, int rate);
    void AddVoice(Voice& voice, std::span<float> stereo, int rate) const;

    Ref<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1, _pitch = 1;

    Voice _main;
    std::vector<Voice> _oneShots;
    bool _isPaused = false;
    double _anchoredPlayhead = 0, _anchorTime = 0;
};

} // namespace Zelvo::Engine
