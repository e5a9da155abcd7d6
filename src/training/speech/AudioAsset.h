#pragma once

#include "engine/audio/AudioClip.h"
#include "state/collections/StringList.h"

namespace Zelvo::Utils::Audio {

/// The variants of one sound, with how loud and how high to play them. For speech the variants are languages, and each
/// clip's name ends in an underscore and its language code: "intro_welcome_en".
class AudioAsset : public Asset {
public:
    static void Describe(Type<AudioAsset>& type);

    const std::vector<Ref<AudioClip>>& Clips() const { return _clips; }
    float Volume() const { return _volume; }
    float VolumeVariation() const { return _volumeVariation; }
    float Pitch() const { return _pitch; }
    float PitchVariation() const { return _pitchVariation; }

    /// None when it has no clips.
    Ref<AudioClip> RandomClip() const;
    /// Replaces the first clip of the same name, if there is one.
    void AddClip(Ref<AudioClip> audioClip);

private:
    // For authoring tools.
    Ref<StringList> languageOrder;
    bool removeEmptyAudios = false;

    std::vector<Ref<AudioClip>> _clips;
    float _volume = 1, _volumeVariation = 0.05f;
    float _pitch = 1, _pitchVariation = 0.05f;
};

} // namespace Zelvo::Utils::Audio
