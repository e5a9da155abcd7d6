/*
 * Holds the clips of one sound, hands out a random one and takes in new ones by name, so that a
 * clip can be renewed without leaving its older namesake in the list.
 */
#include "training/speech/AudioAsset.h"

#include "base/ItemAt.h"

namespace Zelvo::Utils::Audio {

void AudioAsset::Describe(Type<AudioAsset>& type) {
    type.Field("languageOrder", &AudioAsset::languageOrder)
        .Field("removeEmptyAudios", &AudioAsset::removeEmptyAudios)
        .Field("_clips", &AudioAsset::_clips)
        .Field("_volume", &AudioAsset::_volume)
        .Field("_volumeVariation", &AudioAsset::_volumeVariation)
        .Field("_pitch", &AudioAsset::_pitch)
        .Field("_pitchVariation", &AudioAsset::_pitchVariation)
        .Operation("AddClip", &AudioAsset::AddClip);
}

Ref<AudioClip> AudioAsset::RandomClip() const { return ItemOrEmpty(_clips, App().GetRandom().Index(_clips.size())); }

void AudioAsset::AddClip(Ref<AudioClip> audioClip) {
    // The whole name must match: "intro_en" takes the place of "intro_en" and keeps its position,
    // but is appended beside "intro_es".
    const auto namesake = std::ranges::find(_clips, audioClip->Name(), &NameOf);
    if (namesake == _clips.end()) {
        _clips.push_back(audioClip);
    } else {
        *namesake = audioClip;
    }
}

} // namespace Zelvo::Utils::Audio
