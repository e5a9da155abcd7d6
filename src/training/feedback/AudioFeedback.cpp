/*
 * Supplies a spoken line to a feedback message and plays it on a display. Show stores the line and
 * its translator and schedules PlayClip, which reads them once the opening wait is over.
 */
#include "training/feedback/AudioFeedback.h"

namespace Zelvo::Utils::Feedback {

void AudioFeedbackAction::Describe(Type<AudioFeedbackAction>& type) {
    type.Field("audioAsset", &AudioFeedbackAction::audioAsset)
        .Field("audioTranslator", &AudioFeedbackAction::audioTranslator)
        .Field("playInThisAudioTranslator", &AudioFeedbackAction::playInThisAudioTranslator);
}

float AudioFeedbackAction::GetDuration() {
    const auto translator = GetComponentInChildren<Audio::AudioTranslator>();
    const Ref<AudioClip> clip = translator && audioAsset ? translator->GetCurrentLanguageClip(audioAsset) : nullptr;
    return clip ? clip->Length() : 0;
}

void AudioFeedbackDisplay::Describe(Type<AudioFeedbackDisplay>& type) {
    type.Field("audioTranslator", &AudioFeedbackDisplay::audioTranslator)
        .Operation("PlayClip", &AudioFeedbackDisplay::PlayClip);
}

void AudioFeedbackDisplay::PlayClip() {
    if (audioAsset) Translator().PlayTranslatedAudioAsset(audioAsset);
}

void AudioFeedbackDisplay::Show(AudioFeedbackAction& action, FeedbackTiming timing) {
    audioAsset = action.audioAsset;
    // Reset to null when the flag is clear, or this line would come from the previous message's
    // character.
    customAudioTranslator = action.playInThisAudioTranslator ? action.audioTranslator : nullptr;
    CallAfter(timing.waitToStart, &AudioFeedbackDisplay::PlayClip);
}

void AudioFeedbackDisplay::Stop(bool isForced) {
    // An unforced stop lets the line play out, and even a PlayClip that is still waiting goes
    // ahead.
    if (!isForced) return;
    CancelCalls(&AudioFeedbackDisplay::PlayClip);
    Source().Stop();
}

} // namespace Zelvo::Utils::Feedback
