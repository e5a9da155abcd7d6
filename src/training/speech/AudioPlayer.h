#pragma once

#include "engine/audio/AudioSource.h"
#include "state/pause/IPausableObject.h"
#include "training/speech/AudioAsset.h"

namespace Zelvo::Utils::Audio {

/// Plays audio assets and clips on one source. Its finish event comes after the clip's length in scaled time, whatever
/// becomes of the sound meanwhile; it does not come for a clip that is missing.
class AudioPlayer : public Component, public IPausableObject {
public:
    static void Describe(Type<AudioPlayer>& type);

    // These two warn when nothing is preloaded.
    void PlayInOrder();
    void PlayRandom();
    /// A random variant, with the asset's volume and pitch. There is no finish event while the source loops.
    void PlayAudioAsset(Ref<AudioAsset> audioAsset);
    /// Every preloaded asset in turn, and then one finish event. A later call runs beside an earlier.
    void PlayAudioAssetList(float timeBetweenClips) { StartRoutine(PlayList(timeBetweenClips)); }
    /// At volume 1 and pitch 1. Ignores none.
    void PlayClip(Ref<AudioClip> clip);

    bool HasAudioAssets() const { return !_preloadedAudioList.empty(); }
    // Both give none when nothing is preloaded.
    Ref<AudioAsset> GetNextAudioAsset();
    Ref<AudioAsset> GetRandomAudioAsset() const;

    SceneEvent<>& OnFinishedPlaying() { return _onFinishedPlaying; }

    bool IsPaused() const override { return _isPaused; }
    void SetIsPaused(bool isPaused) override { _isPaused = isPaused; }
    void PauseObject() override;
    void ResumeObject() override;

private:
    bool IsBusy() const { return _finishClipBeforePlayingAnother && _audioSource->IsPlaying(); }
    bool CheckHasAudioAssets() const;
    void PlayVariant(const AudioAsset& audioAsset);
    void Sound(Ref<AudioClip> clip, float volume, float pitch);
    Routine PlayList(float timeBetweenClips);
    void FinishedPlaying() { _onFinishedPlaying.Invoke(); }

    std::vector<Ref<AudioAsset>> _preloadedAudioList;
    SceneEvent<> _onFinishedPlaying;
    bool _finishClipBeforePlayingAnother = false;
    Ref<AudioSource> _audioSource;
    int _audioListIndex = 0;
    bool _isPaused = false;
};

} // namespace Zelvo::Utils::Audio
