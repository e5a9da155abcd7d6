/*
 * Finds the variant of an audio asset that fits the current language and hands it to the
 * AudioPlayer on the same object. PlayRandom and PlayInOrder let the player choose the asset, so
 * the in-order position is shared with the player's own PlayInOrder. Since the result goes through
 * PlayClip, the asset's volume and pitch settings have no effect here.
 */
#include "training/speech/AudioTranslator.h"

#include "base/text/Text.h"

namespace Zelvo::Utils::Audio {

namespace {

Ref<AudioClip> ClipInLanguage(const AudioAsset& audioAsset, const OptionalText& language) {
    for (const Ref<AudioClip>& clip : audioAsset.Clips()) {
        // The part after the last underscore must equal the code exactly: "intro_welcome_en"
        // matches "en" but not "EN". The first match wins, and a language without a value matches
        // no clip.
        if (clip && Split(clip->Name(), "_").back() == language) return clip;
    }
    return {};
}

} // namespace

void AudioTranslator::Describe(Type<AudioTranslator>& type) {
    type.Requires<AudioPlayer>()
        .Field("_currentLanguage", &AudioTranslator::_currentLanguage)
        .Operation("PlayTranslatedAudioAsset", &AudioTranslator::PlayTranslatedAudioAsset)
        .Operation("PlayRandom", &AudioTranslator::PlayRandom)
        .Operation("PlayInOrder", &AudioTranslator::PlayInOrder);
}

Ref<AudioClip> AudioTranslator::GetCurrentLanguageClip(Ref<AudioAsset> audioAsset) const {
    // A missing variable and a variable without a value are treated alike: both lead to the
    // fallback below.
    const OptionalText language = _currentLanguage ? _currentLanguage->Value() : std::nullopt;
    if (const Ref<AudioClip> clip = ClipInLanguage(*audioAsset, language)) return clip;

    const bool isDevelopment = App().GetSettings().isDevelopment;
    const Ref<AudioClip> fallback = ClipInLanguage(*audioAsset, isDevelopment ? "es" : "en");
    if (!fallback) {
        DebugManager::LogWarning("Current language clip not found");
    } else if (isDevelopment) {
        DebugManager::LogWarning("Current language clip not found, spanish enabled");
    } else {
        DebugManager::LogWarning("Current language clip not found, english enabled");
    }
    return fallback;
}

void AudioTranslator::PlayTranslatedAudioAsset(Ref<AudioAsset> audioAsset) {
    // PlayClip ignores an empty clip, so an asset with neither the current nor the fallback
    // language leaves the source as it was.
    Player().PlayClip(GetCurrentLanguageClip(audioAsset));
}

void AudioTranslator::PlayRandom() {
    // The check must come first: without preloaded assets the player gives none, and
    // GetCurrentLanguageClip dereferences what it receives.
    if (Player().HasAudioAssets()) PlayTranslatedAudioAsset(Player().GetRandomAudioAsset());
}

void AudioTranslator::PlayInOrder() {
    if (Player().HasAudioAssets()) PlayTranslatedAudioAsset(Player().GetNextAudioAsset());
}

AudioPlayer& AudioTranslator::Player() {
    // The player is looked up on first use and then kept. The requirement declared in Describe is
    // what lets the result be dereferenced without a check.
    if (!_audioPlayer) _audioPlayer = GetComponent<AudioPlayer>();
    return *_audioPlayer;
}

} // namespace Zelvo::Utils::Audio
