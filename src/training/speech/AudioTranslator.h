#pragma once

#include "state/variables/StringVariable.h"
#include "training/speech/AudioPlayer.h"

namespace Zelvo::Utils::Audio {

/// Plays the current language's variant of an audio asset, through the AudioPlayer beside it.
class AudioTranslator : public Component {
public:
    static void Describe(Type<AudioTranslator>& type);

    /// Falls back, with a warning, to Spanish in a development build and to English in a release; and then to none.
    Ref<AudioClip> GetCurrentLanguageClip(Ref<AudioAsset> audioAsset) const;
    void PlayTranslatedAudioAsset(Ref<AudioAsset> audioAsset);

    // From the player's preloaded assets; without any, nothing happens.
    void PlayRandom();
    void PlayInOrder();

private:
    AudioPlayer& Player();

    Ref<StringVariable> _currentLanguage;
    Ref<AudioPlayer> _audioPlayer;
};

} // namespace Zelvo::Utils::Audio
