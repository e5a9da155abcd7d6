#pragma once

#include "base/ItemAt.h"
#include "engine/audio/AudioSource.h"

namespace Zelvo::Utils::Audio {

/// Plays the ClipManager's sound effects from a pool of sources, and queues what cannot start at once: at most one
/// queued clip starts in a frame, and only on an idle source. Deprecated: use AudioPlayer.
///
/// `ids` are separated by single spaces. An `index` names an entry of the farm's own list of ids, and the forms without
/// an argument draw one at random. Playing, queueing and stopping do nothing while the farm is disabled.
class AudioFarm : public Component {
public:
    static void Describe(Type<AudioFarm>& type);

    // The first id starts at once, if a source can be had, and the others are queued.
    void Play(const std::string& ids) { Start(ids, false); }
    void Play(int index) { Play(ItemOrEmpty(clipIds, index)); }
    void Play() { Play(GetRandomClipId()); }
    void Loop(const std::string& ids) { Start(ids, true); }
    void Loop(int index) { Loop(ItemOrEmpty(clipIds, index)); }
    void Loop() { Loop(GetRandomClipId()); }

    void Queue(const std::string& ids) { QueueClips(SplitIds(ids), false); }
    void Queue(int index) { Queue(ItemOrEmpty(clipIds, index)); }
    void Queue() { Queue(GetRandomClipId()); }
    void QueueLoop(const std::string& ids) { QueueClips(SplitIds(ids), true); }
    void QueueLoop(int index) { QueueLoop(ItemOrEmpty(clipIds, index)); }
    void QueueLoop() { QueueLoop(GetRandomClipId()); }

    // Stop takes the first source that holds an id, and StopAll each. An entry of the list counts as one id here.
    void Stop(const std::string& ids) { StopFirstOfEach(SplitIds(ids)); }
    void Stop(int index) { StopFirstOfEach(WholeEntry(index)); }
    void StopAll(const std::string& ids) { StopAllOfEach(SplitIds(ids)); }
    void StopAll(int index) { StopAllOfEach(WholeEntry(index)); }
    void StopAll();
    void StopLoops();
    void ClearQueue();
    void ClearAll();

    /// Whether a source holds it, which lasts until the frame after it has ended.
    bool IsPlayingClip(const std::string& id) const { return !id.empty() && GetSourcePlaying(id); }
    bool IsPlayingClip(Ref<AudioClip> clip) const { return static_cast<bool>(GetSourcePlaying(clip)); }
    bool IsPlaying() const { return _isPlaying; }
    /// With whether each is to loop.
    const OrderedMap<Ref<AudioClip>, bool>& QueuedAudios() const { return _queuedAudios; }
    bool AllowPartialIds() const { return allowPartialIds; }

    void AddClipId(const std::string& clipId);
    void RemoveClipId(const std::string& clipId);

protected:
    void OnCreate() override { StoreProperties(); }
    void OnStart() override;
    void OnFrame() override;

    virtual void StoreProperties();
    virtual void StoreReferences();
    void StoreDefaultAudioSources();

    /// An idle source, or else a new one, unless `simpleSearch` or the limit forbids it. An empty pool always grows.
    Ref<AudioSource> GetAvailableSource(bool simpleSearch);
    Ref<AudioSource> CreateAudioSource();
    void Play(AudioSource& source, Ref<AudioClip> clip, bool loop);
    static void Stop(AudioSource& source);
    void QueueClips(const std::vector<std::string>& ids, bool loop);
    Ref<AudioSource> GetSourcePlaying(const std::string& id) const { return ItemOrEmpty(GetSourcesPlaying(id), 0); }
    Ref<AudioSource> GetSourcePlaying(Ref<AudioClip> clip) const;
    std::vector<Ref<AudioSource>> GetSourcesPlaying(const std::string& id) const;
    std::string GetRandomClipId() const { return ItemOrEmpty(clipIds, App().GetRandom().Index(clipIds.size())); }
    void CleanFinishedSources();
    void NextInQueue();
    /// In seconds.
    static float GetQueueTime(const std::vector<Ref<AudioClip>>& clips);

    bool _isPlaying = false;
    bool initFlag = true; ///< Until it has started enabled.

private:
    // Both give no ids while the farm is disabled.
    std::vector<std::string> SplitIds(const std::string& ids) const;
    std::vector<std::string> WholeEntry(int index) const;

    /// Sources may be destroyed at any time by others; the searches pass over them, and what changes the pool drops
    /// them.
    void ForgetDestroyedSources() { std::erase(sources, nullptr); }
    void Start(const std::string& ids, bool loop);
    void StopFirstOfEach(const std::vector<std::string>& ids);
    void StopAllOfEach(const std::vector<std::string>& ids);

    bool startDisabled = false;
    bool unlimitedSources = true;
    int maxSources = 5;
    bool allowPartialIds = true;
    bool disallowDuplicateClips = false;
    std::vector<std::string> clipIds;
    Ref<AudioMixerGroup> audioMixerGroup;
    Ref<Transform> audioField; ///< The object that carries the pool; its own when empty.

    std::vector<Ref<AudioSource>> sources;
    bool initialized = false;
    OrderedMap<Ref<AudioClip>, bool> _queuedAudios;
};

} // namespace Zelvo::Utils::Audio
