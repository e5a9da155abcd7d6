#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/text/Text.h"
#include "state/variables/IntVariable.h"

namespace Zelvo::Utils::Audio {

/// Passes each change of a level from 0 to 100 on to the listener, and mutes it for a button.
class VolumeController : public Component {
public:
    static void Describe(Type<VolumeController>& type);

    /// Unmuting brings the old level back, unless the user has chosen another meanwhile.
    void MuteButtonClicked();

protected:
    void OnEnable() override { _currentVolume->OnValueChanged.Add(this, &VolumeController::ApplyLevel); }
    void OnDisable() override { _currentVolume->OnValueChanged.Remove(this, &VolumeController::ApplyLevel); }

private:
    void ApplyLevel();

    Ref<IntVariable> _currentVolume;
    bool _muted = false;
    int _preMutedVolume = 0;
};

/// Shows a volume level on a slider, a number and an icon, and releases the mute toggle when there is sound again.
class VolumeDisplay : public Component {
public:
    static void Describe(Type<VolumeDisplay>& type);

protected:
    void OnEnable() override { _currentVolume->OnValueChanged.Add(this, &VolumeDisplay::ShowLevel); }
    void OnStart() override { ShowLevel(); }
    void OnDisable() override { _currentVolume->OnValueChanged.Remove(this, &VolumeDisplay::ShowLevel); }

private:
    void ShowLevel();

    Ref<IntVariable> _currentVolume;
    Ref<Slider> _volumeSlider;
    Ref<Toggle> _muteToggle;
    Ref<Image> _muteIcon;
    Ref<Text> _volumeText;
    Ref<Sprite> _mutedSprite, _unMutedSprite;
};

} // namespace Zelvo::Utils::Audio
