/*
 * Pauses and resumes an audio source, using the pause flag to remember that the pause was made
 * here.
 */
#include "services/runtime/AudioSourcePausableBehaviour.h"

namespace Zelvo::Utils {

void AudioSourcePausableBehaviour::Describe(Type<AudioSourcePausableBehaviour>& type) {
    type.Operation("PauseObject", &AudioSourcePausableBehaviour::PauseObject)
        .Operation("ResumeObject", &AudioSourcePausableBehaviour::ResumeObject);
}

void AudioSourcePausableBehaviour::PauseObject() {
    // Leaving the flag false for a silent source makes ResumeObject return early for it.
    if (!_audioSource || IsPaused() || !_audioSource->IsPlaying()) return;
    _audioSource->Pause();
    SetIsPaused(true);
}

void AudioSourcePausableBehaviour::ResumeObject() {
    if (!_audioSource || !IsPaused()) return;
    _audioSource->UnPause();
    SetIsPaused(false);
}

} // namespace Zelvo::Utils
