/*
 * Sums the sources that have begun to sound into one stereo block, then applies the overall
 * volume. The list lives in the application's shared listener; sources join through Hear, which
 * also drops those that are gone.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSource.h"

namespace Zelvo::Engine {

void AudioListener::SetVolume(float volume) { App().Shared<AudioListener>()._volume = ClampVolume(volume); }

void AudioListener::Mix(std::span<float> stereo, int rate) {
    const AudioListener& listener = App().Shared<AudioListener>();
    std::ranges::fill(stereo, 0.0f);
    for (const Ref<AudioSource>& source : listener._sources) {
        if (source) source->AddTo(stereo, rate);
    }
    // Clamped after the sum, as several sources together can exceed the range.
    for (float& sample : stereo) sample = Clamp(sample * listener._volume, -1.0f, 1.0f);
}

void AudioListener::Hear(AudioSource& source) {
    std::vector<Ref<AudioSource>>& sources = App().Shared<AudioListener>()._sources;
    // Removing the source first keeps it from being mixed twice.
    std::erase_if(sources, [&](const Ref<AudioSource>& other) { return !other || other == &source; });
    sources.emplace_back(source);
}

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("volume", &AudioMixerGroup::_volume).Operation("SetVolume", &AudioMixerGroup::SetVolume);
}

void AudioMixerGroup::SetVolume(float volume) { _volume = ClampVolume(volume); }

} // namespace Zelvo::Engine
