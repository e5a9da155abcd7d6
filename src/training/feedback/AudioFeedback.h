#pragma once

#include "training/feedback/FeedbackChannels.h"
#include "training/speech/AudioTranslator.h"

namespace Zelvo::Utils::Feedback {

/// A spoken line.
class AudioFeedbackAction : public Component, public IFeedbackAction {
public:
    static void Describe(Type<AudioFeedbackAction>& type);

    /// That of the current language's clip, as the first translator at or below this object finds it; else 0.
    float GetDuration() override;

    Ref<Audio::AudioAsset> audioAsset;
    Ref<Audio::AudioTranslator> audioTranslator;
    bool playInThisAudioTranslator = false; ///< Instead of the display's: for a voice that comes from a character.
};

/// Plays a message's line after its opening wait. A pause holds the sound, but not that wait.
class AudioFeedbackDisplay : public FeedbackDisplayOf<AudioFeedbackAction> {
public:
    static void Describe(Type<AudioFeedbackDisplay>& type);

    void PlayClip();

private:
    void Show(AudioFeedbackAction& action, FeedbackTiming timing) override;
    void Stop(bool isForced) override;
    void Hold(bool isHeld) override { isHeld ? Source().Pause() : Source().UnPause(); }

    Audio::AudioTranslator& Translator() const {
        return customAudioTranslator ? *customAudioTranslator : *audioTranslator;
    }
    AudioSource& Source() const { return *Translator().GetComponentInChildren<AudioSource>(); }

    Ref<Audio::AudioTranslator> audioTranslator, customAudioTranslator;
    Ref<Audio::AudioAsset> audioAsset;
};

} // namespace Zelvo::Utils::Feedback
