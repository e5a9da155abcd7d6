/*
 * Plays sounds on a single audio source, either handed in by the caller or drawn from a preloaded
 * list in turn or at random. Each way ends in Sound, which overwrites the source's clip, volume
 * and pitch and starts it. While _finishClipBeforePlayingAnother is set, a request that meets a
 * playing source is dropped, not queued.
 */
#include "training/speech/AudioPlayer.h"

#include "base/ItemAt.h"

namespace Zelvo::Utils::Audio {

void AudioPlayer::Describe(Type<AudioPlayer>& type) {
    type.Field("_preloadedAudioList", &AudioPlayer::_preloadedAudioList)
        .Field("_onFinishedPlaying", &AudioPlayer::_onFinishedPlaying)
        .Field("_finishClipBeforePlayingAnother", &AudioPlayer::_finishClipBeforePlayingAnother)
        .Field("_audioSource", &AudioPlayer::_audioSource)
        .Operation("PlayInOrder", &AudioPlayer::PlayInOrder)
        .Operation("PlayRandom", &AudioPlayer::PlayRandom)
        .Operation("PlayAudioAsset", &AudioPlayer::PlayAudioAsset)
        .Operation("PlayAudioAssetList", &AudioPlayer::PlayAudioAssetList)
        .Operation("PlayClip", &AudioPlayer::PlayClip)
        .Operation("PauseObject", &AudioPlayer::PauseObject)
        .Operation("ResumeObject", &AudioPlayer::ResumeObject);
}

void AudioPlayer::PlayInOrder() {
    if (CheckHasAudioAssets()) PlayAudioAsset(GetNextAudioAsset());
}

void AudioPlayer::PlayRandom() {
    if (CheckHasAudioAssets()) PlayAudioAsset(GetRandomAudioAsset());
}

void AudioPlayer::PlayAudioAsset(Ref<AudioAsset> audioAsset) {
    // PlayInOrder has already moved its index on by now, so an asset dropped here is not offered
    // again until the list comes round.
    if (IsBusy()) return;
    PlayVariant(*audioAsset);
    // PlayVariant picks the clip at random and returns nothing, so the choice is read back from
    // the source. The wait ignores pitch: a clip of 4 seconds gives its event after 4 seconds at
    // pitch 1.05 as well.
    const Ref<AudioClip> clip = _audioSource->Clip();
    if (clip && !_audioSource->Loop()) CallAfter(clip->Length(), &AudioPlayer::FinishedPlaying);
}

void AudioPlayer::PlayClip(Ref<AudioClip> clip) {
    if (!clip || IsBusy()) return;
    Sound(clip, 1, 1);
    CallAfter(clip->Length(), &AudioPlayer::FinishedPlaying);
}

Routine AudioPlayer::PlayList(float timeBetweenClips) {
    // The loop walks a copy because the routine is suspended between clips, and a change to the
    // member list meanwhile would invalidate its iterators.
    for (const Ref<AudioAsset>& audioAsset : std::vector(_preloadedAudioList)) {
        // A busy source skips this asset, but the wait below still happens, measured by the clip
        // that the source holds. A clip of 3 seconds with 0.5 between clips waits 3.5.
        if (!IsBusy()) PlayVariant(*audioAsset);
        const Ref<AudioClip> clip = _audioSource->Clip();
        co_await Seconds((clip ? clip->Length() : 0) + timeBetweenClips);
    }
    // An empty list comes straight here, so the event is raised without a wait.
    FinishedPlaying();
}

Ref<AudioAsset> AudioPlayer::GetNextAudioAsset() {
    const Ref<AudioAsset> next = ItemOrEmpty(_preloadedAudioList, _audioListIndex);
    // Three assets give the indices 0, 1, 2 and then 0 again. With an empty list the index goes
    // back to 0 at once.
    if (++_audioListIndex >= std::ssize(_preloadedAudioList)) _audioListIndex = 0;
    return next;
}

Ref<AudioAsset> AudioPlayer::GetRandomAudioAsset() const {
    return ItemOrEmpty(_preloadedAudioList, App().GetRandom().Index(_preloadedAudioList.size()));
}

void AudioPlayer::PauseObject() {
    // A source that is not playing is not marked as paused, so a later ResumeObject leaves it
    // alone.
    if (!_audioSource || _isPaused || !_audioSource->IsPlaying()) return;
    _audioSource->Pause();
    _isPaused = true;
}

void AudioPlayer::ResumeObject() {
    if (!_audioSource || !_isPaused) return;
    _audioSource->UnPause();
    _isPaused = false;
}

bool AudioPlayer::CheckHasAudioAssets() const {
    if (!HasAudioAssets()) DebugManager::LogWarning("There are no Audio Assets in " + Name());
    return HasAudioAssets();
}

void AudioPlayer::PlayVariant(const AudioAsset& audioAsset) {
    // A value of 1 with a reach of 0.05 gives a result between 0.95 and 1.05. Volume and pitch are
    // drawn separately.
    const auto around = [](float value, float reach) { return value + App().GetRandom().Range(-reach, reach); };
    Sound(audioAsset.RandomClip(), around(audioAsset.Volume(), audioAsset.VolumeVariation()),
          around(audioAsset.Pitch(), audioAsset.PitchVariation()));
}

void AudioPlayer::Sound(Ref<AudioClip> clip, float volume, float pitch) {
    // For an asset without clips this sets an empty clip, which PlayAudioAsset and PlayList then
    // find when they read the source.
    _audioSource->SetClip(clip);
    _audioSource->SetVolume(volume);
    _audioSource->SetPitch(pitch);
    _audioSource->Play();
}

} // namespace Zelvo::Utils::Audio
