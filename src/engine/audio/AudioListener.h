#pragma once

#include "engine/Engine.h"

#include <span>

namespace Zelvo::Engine {

class AudioSource;

/// The application's one pair of ears. It hears every source alike, wherever that stands.
class AudioListener {
public:
    static float Volume() { return App().Shared<AudioListener>()._volume; }
    /// Clamped to 0..1.
    static void SetVolume(float volume);

    /// Fills `stereo` (left, right, left...) with what follows the last call's sound, at `rate` frames a second.
    /// Main thread only. The caller may run a little ahead of the clock; a sound that strays further is pulled back.
    static void Mix(std::span<float> stereo, int rate);

private:
    friend class AudioSource;

    static void Hear(AudioSource& source);

    float _volume = 1;
    std::vector<Ref<AudioSource>> _sources;
};

/// A volume that several sources share.
class AudioMixerGroup : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);

private:
    float _volume = 1;
};

/// From 0 to 1; 0 for what is not a number.
inline float ClampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0; }

} // namespace Zelvo::Engine
