/*
 * Implements three small sound components that work independently: one holds the listener's volume
 * at zero for a set time, one alternates two clips on a source, and one redirects a video's sound.
 * Each offers its action as an operation in Describe.
 */
#include "training/audio/SoundHelpers.h"

namespace Zelvo::Utils {

void InitialVolumeController::Describe(Type<InitialVolumeController>& type) {
    type.Field("timeToEnableVolume", &InitialVolumeController::timeToEnableVolume)
        .Operation("EnableVolume", &InitialVolumeController::EnableVolume);
}

void InitialVolumeController::OnStart() {
    // The earlier volume is not kept: EnableVolume sets 1, whatever stood here before.
    AudioListener::SetVolume(0);
    CallAfter(timeToEnableVolume, &InitialVolumeController::EnableVolume);
}

void SfxSwitch::Describe(Type<SfxSwitch>& type) {
    type.Field("_onSfx", &SfxSwitch::_onSfx)
        .Field("_offSfx", &SfxSwitch::_offSfx)
        .Operation("SwitchMe", &SfxSwitch::SwitchMe);
}

void SfxSwitch::SwitchMe() {
    // The state flips before the clip is chosen, so the first call plays _onSfx.
    _currentSwitchState = !_currentSwitchState;
    _audioSource->SetClip(_currentSwitchState ? _onSfx : _offSfx);
    _audioSource->Play();
}

void AudioSetterForVideo::Describe(Type<AudioSetterForVideo>& type) {
    type.Field("player", &AudioSetterForVideo::player)
        .Field("source", &AudioSetterForVideo::source)
        .Operation("SetAudioToVideoPlayer", &AudioSetterForVideo::SetAudioToVideoPlayer);
}

void AudioSetterForVideo::SetAudioToVideoPlayer() {
    player->audioOutput = VideoAudioOutput::AudioSource;
    player->Track(0) = {.isEnabled = true, .target = source};
}

} // namespace Zelvo::Utils
