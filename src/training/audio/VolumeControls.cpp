/*
 * Connects an integer volume level to the audio listener and to the widgets that show it. The two
 * components do not call each other: each reacts to its level variable's change event while
 * enabled, so they keep in step when both refer to the same variable.
 */
#include "training/audio/VolumeControls.h"

#include "engine/audio/AudioListener.h"

namespace Zelvo::Utils::Audio {

void VolumeController::Describe(Type<VolumeController>& type) {
    type.Field("_currentVolume", &VolumeController::_currentVolume)
        .Operation("MuteButtonClicked", &VolumeController::MuteButtonClicked);
}

void VolumeController::MuteButtonClicked() {
    _muted = !_muted;
    if (_muted) {
        // Saved before the zero overwrites it, so muting at 70 and unmuting brings back 70.
        _preMutedVolume = _currentVolume->Value();
        _currentVolume->SetValue(0);
    } else if (_currentVolume->Value() == 0) {
        _currentVolume->SetValue(_preMutedVolume);
    }
}

// The cast comes before the division: 45 gives 0.45, where integer division would give 0.
void VolumeController::ApplyLevel() { AudioListener::SetVolume(static_cast<float>(_currentVolume->Value()) / 100); }

void VolumeDisplay::Describe(Type<VolumeDisplay>& type) {
    type.Field("_currentVolume", &VolumeDisplay::_currentVolume)
        .Field("_volumeSlider", &VolumeDisplay::_volumeSlider)
        .Field("_muteToggle", &VolumeDisplay::_muteToggle)
        .Field("_muteIcon", &VolumeDisplay::_muteIcon)
        .Field("_volumeText", &VolumeDisplay::_volumeText)
        .Field("_mutedSprite", &VolumeDisplay::_mutedSprite)
        .Field("_unMutedSprite", &VolumeDisplay::_unMutedSprite);
}

void VolumeDisplay::ShowLevel() {
    const int level = _currentVolume->Value();
    // Setting the slider silently keeps it from announcing a change that came from the level
    // itself.
    _volumeSlider->SetValueWithoutNotify(static_cast<float>(level));
    _volumeText->SetText(std::to_string(level));
    _muteIcon->SetSprite(level == 0 ? _mutedSprite : _unMutedSprite);
    if (level != 0) _muteToggle->SetIsOn(false);
}

} // namespace Zelvo::Utils::Audio
