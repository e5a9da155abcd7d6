#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/graphics/VideoPlayer.h"

namespace Zelvo::Utils {

/// Silences everything from its start, for a while.
class InitialVolumeController : public Component {
public:
    static void Describe(Type<InitialVolumeController>& type);

    void EnableVolume() { AudioListener::SetVolume(1); }

protected:
    void OnStart() override;

private:
    float timeToEnableVolume = 0;
};

/// The sounds of a switch, played on its object's audio source. It begins off.
class SfxSwitch : public Component {
public:
    static void Describe(Type<SfxSwitch>& type);

    void SwitchMe();

protected:
    void OnCreate() override { _audioSource = GetComponent<AudioSource>(); }

private:
    Ref<AudioClip> _onSfx, _offSfx;
    Ref<AudioSource> _audioSource;
    bool _currentSwitchState = false;
};

/// Routes a video's first sound track to an audio source.
class AudioSetterForVideo : public Component {
public:
    static void Describe(Type<AudioSetterForVideo>& type);

    void SetAudioToVideoPlayer();

private:
    Ref<VideoPlayer> player;
    Ref<AudioSource> source;
};

} // namespace Zelvo::Utils
