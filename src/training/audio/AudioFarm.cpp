/*
 * Plays clips, found by id through ClipManager, on a pool of audio sources that sit on one object.
 * A request takes a free source or adds one if the limit allows, and what cannot start waits in a
 * queue. Each frame first takes the clips off finished sources, then starts at most one waiting
 * clip. Stopping works by finding the sources that hold a clip, so a source's clip doubles as the
 * record of what it is playing.
 */
#include "training/audio/AudioFarm.h"

#include "base/text/Text.h"
#include "training/audio/ClipManager.h"

namespace Zelvo::Utils::Audio {

// Overload picks one function by its parameter list, since the bare name of an overloaded method
// would be ambiguous.
void AudioFarm::Describe(Type<AudioFarm>& type) {
    using Ids = const std::string&;
    type.Field("startDisabled", &AudioFarm::startDisabled)
        .Field("unlimitedSources", &AudioFarm::unlimitedSources)
        .Field("maxSources", &AudioFarm::maxSources)
        .Field("allowPartialIds", &AudioFarm::allowPartialIds)
        .Field("disallowDuplicateClips", &AudioFarm::disallowDuplicateClips)
        .Field("clipIds", &AudioFarm::clipIds)
        .Field("audioMixerGroup", &AudioFarm::audioMixerGroup)
        .Field("audioField", &AudioFarm::audioField)
        .Property("IsPlaying", &AudioFarm::IsPlaying)
        .Operation("Play", Overload<Ids>(&AudioFarm::Play))
        .Operation("Play", Overload<int>(&AudioFarm::Play))
        .Operation("Play", Overload<>(&AudioFarm::Play))
        .Operation("Loop", Overload<Ids>(&AudioFarm::Loop))
        .Operation("Loop", Overload<int>(&AudioFarm::Loop))
        .Operation("Loop", Overload<>(&AudioFarm::Loop))
        .Operation("Queue", Overload<Ids>(&AudioFarm::Queue))
        .Operation("Queue", Overload<int>(&AudioFarm::Queue))
        .Operation("Queue", Overload<>(&AudioFarm::Queue))
        .Operation("QueueLoop", Overload<Ids>(&AudioFarm::QueueLoop))
        .Operation("QueueLoop", Overload<int>(&AudioFarm::QueueLoop))
        .Operation("QueueLoop", Overload<>(&AudioFarm::QueueLoop))
        .Operation("Stop", Overload<Ids>(&AudioFarm::Stop))
        .Operation("Stop", Overload<int>(&AudioFarm::Stop))
        .Operation("StopAll", Overload<Ids>(&AudioFarm::StopAll))
        .Operation("StopAll", Overload<int>(&AudioFarm::StopAll))
        .Operation("StopAll", Overload<>(&AudioFarm::StopAll))
        .Operation("StopLoops", &AudioFarm::StopLoops)
        .Operation("ClearQueue", &AudioFarm::ClearQueue)
        .Operation("ClearAll", &AudioFarm::ClearAll)
        .Operation("AddClipId", &AudioFarm::AddClipId)
        .Operation("RemoveClipId", &AudioFarm::RemoveClipId);
}

void AudioFarm::OnStart() {
    // Comes before the switch to disabled, so that the pool is ready whenever the component is
    // enabled later.
    StoreReferences();
    SetEnabled(!startDisabled);
    if (IsEnabled()) initFlag = false;
}

void AudioFarm::OnFrame() {
    CleanFinishedSources();
    NextInQueue();
}

void AudioFarm::StoreProperties() {
    // StoreDefaultAudioSources and CreateAudioSource both rely on audioField, so it must be filled
    // before they run.
    if (!audioField) audioField = GetTransform();
}

void AudioFarm::StoreReferences() {
    StoreDefaultAudioSources();
    initialized = true;
}

void AudioFarm::StoreDefaultAudioSources() {
    sources = audioField->GetComponents<AudioSource>();
    // With five sources and a maxSources of 3, the last two are destroyed. Raising a negative
    // limit to 0 ends the loop at an empty list; with -1 itself, the loop would go on to call
    // back() on nothing.
    while (!unlimitedSources && std::ssize(sources) > std::max(maxSources, 0)) {
        Destroy(sources.back());
        sources.pop_back();
    }
}

// The enabled test sits here, so Start does nothing for a disabled farm: it gets the same empty
// list as for empty text.
std::vector<std::string> AudioFarm::SplitIds(const std::string& ids) const {
    return IsEnabled() && !ids.empty() ? Split(ids, " ") : std::vector<std::string>();
}

// Unlike SplitIds, this keeps an entry with spaces as one id: "door bell" stays whole, where
// SplitIds would make two.
std::vector<std::string> AudioFarm::WholeEntry(int index) const {
    const std::string id = ItemOrEmpty(clipIds, index);
    return IsEnabled() && !id.empty() ? std::vector{id} : std::vector<std::string>();
}

// For three ids and a free source, the first plays at once and the other two are queued; with no
// source to be had, all three are queued.
void AudioFarm::Start(const std::string& ids, bool loop) {
    std::vector<std::string> waiting = SplitIds(ids);
    if (waiting.empty()) return;
    if (const Ref<AudioSource> source = GetAvailableSource(false)) {
        Play(*source, ClipManager::GetClip(waiting.front(), allowPartialIds), loop);
        waiting.erase(waiting.begin());
    }
    QueueClips(waiting, loop);
}

void AudioFarm::Play(AudioSource& source, Ref<AudioClip> clip, bool loop) {
    // A refused duplicate is dropped, not postponed: Start and NextInQueue both take it off their
    // lists regardless.
    if (disallowDuplicateClips && IsPlayingClip(clip)) return;
    source.SetClip(clip);
    source.SetLoop(loop);
    source.Play();
    // Tells CleanFinishedSources that there is something to look after.
    _isPlaying = true;
}

void AudioFarm::QueueClips(const std::vector<std::string>& ids, bool loop) {
    for (const Ref<AudioClip>& clip : ClipManager::GetClips(ids, allowPartialIds)) {
        // A clip waits once at most. Asking again changes nothing, not even its loop setting:
        // queued to play once, it will still play once.
        if (!_queuedAudios.Contains(clip)) _queuedAudios.Add(clip, loop);
    }
}

void AudioFarm::NextInQueue() {
    if (_queuedAudios.empty() || !initialized) return;
    // The simple search makes a waiting clip wait for a free source instead of enlarging the pool,
    // unless the pool is empty.
    const Ref<AudioSource> source = GetAvailableSource(true);
    if (!source) return;
    // Copied out, because the next line removes the entry.
    const auto [clip, loop] = *_queuedAudios.begin();
    _queuedAudios.Remove(clip);
    Play(*source, clip, loop);
}

// Adds up plain clip lengths: clips of 2 and 3.5 seconds give 5.5, and an empty list gives 0.
float AudioFarm::GetQueueTime(const std::vector<Ref<AudioClip>>& clips) {
    float seconds = 0;
    for (const Ref<AudioClip>& clip : clips) seconds += clip->Length();
    return seconds;
}

void AudioFarm::Stop(AudioSource& source) {
    source.Stop();
    // Without this, the searches by clip would still count the source as playing.
    source.SetClip(nullptr);
}

void AudioFarm::StopFirstOfEach(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (const Ref<AudioSource> source = GetSourcePlaying(id)) Stop(*source);
    }
}

void AudioFarm::StopAllOfEach(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        // The matches are gathered in a list of their own first, so clearing clips does not
        // disturb the search.
        for (const Ref<AudioSource>& source : GetSourcesPlaying(id)) Stop(*source);
    }
}

// The queue is kept, so the next waiting clip can start on the following frame; ClearAll empties
// both.
void AudioFarm::StopAll() {
    if (!IsEnabled()) return;
    ForgetDestroyedSources();
    for (const Ref<AudioSource>& source : sources) Stop(*source);
    _isPlaying = false;
}

// _isPlaying is left as it is, since other sources may still sound; CleanFinishedSources works it
// out again.
void AudioFarm::StopLoops() {
    if (!IsEnabled()) return;
    ForgetDestroyedSources();
    for (const Ref<AudioSource>& source : sources) {
        if (source->Loop()) Stop(*source);
    }
}

void AudioFarm::ClearQueue() {
    if (IsEnabled()) _queuedAudios.Clear();
}

void AudioFarm::ClearAll() {
    StopAll();
    ClearQueue();
}

void AudioFarm::AddClipId(const std::string& clipId) {
    // New ids go to the end, so the indices of existing entries hold.
    if (!clipId.empty() && std::ranges::count(clipIds, clipId) == 0) clipIds.push_back(clipId);
}

void AudioFarm::RemoveClipId(const std::string& clipId) {
    const auto entry = std::ranges::find(clipIds, clipId);
    // Later entries move down by one: after removing the first of three, index 1 means what was
    // the third.
    if (!clipId.empty() && entry != clipIds.end()) clipIds.erase(entry);
}

// Prefers an idle source. Otherwise it adds one if the full search is asked for and the limit
// allows: with maxSources at 3, a third source may be added but not a fourth. An empty pool gets a
// source in any case, even at a limit of 0. A null result means that all are busy.
Ref<AudioSource> AudioFarm::GetAvailableSource(bool simpleSearch) {
    ForgetDestroyedSources();
    for (const Ref<AudioSource>& source : sources) {
        if (!source->IsPlaying()) return source;
    }
    const bool mayGrow = !simpleSearch && (unlimitedSources || std::ssize(sources) < maxSources);
    return mayGrow || sources.empty() ? CreateAudioSource() : nullptr;
}

Ref<AudioSource> AudioFarm::CreateAudioSource() {
    // Placed on the same object that StoreDefaultAudioSources collects from.
    const Ref<AudioSource> source = audioField->Owner().AddComponent<AudioSource>();
    source->mixerGroup = audioMixerGroup;
    return sources.emplace_back(source);
}

Ref<AudioSource> AudioFarm::GetSourcePlaying(Ref<AudioClip> clip) const {
    for (const Ref<AudioSource>& source : sources) {
        // Compares the clip held, not whether it sounds, so a source that has just ended still
        // counts until it is cleaned. The null test is needed because a const search cannot drop
        // destroyed sources from the list.
        if (source && source->Clip() == clip) return source;
    }
    return nullptr;
}

std::vector<Ref<AudioSource>> AudioFarm::GetSourcesPlaying(const std::string& id) const {
    std::vector<Ref<AudioSource>> found;
    for (const Ref<AudioSource>& source : sources) {
        if (source && ClipManager::Matches(source->Clip(), id, allowPartialIds)) found.push_back(source);
    }
    return found;
}

void AudioFarm::CleanFinishedSources() {
    ForgetDestroyedSources();
    // The flag is cleared here and set again below if any source still plays. After the last clip
    // ends, one more pass removes the clips, and later frames return at once until Play sets the
    // flag.
    if (!std::exchange(_isPlaying, false)) return;
    for (const Ref<AudioSource>& source : sources) {
        if (source->IsPlaying()) {
            _isPlaying = true;
        } else {
            source->SetClip(nullptr);
        }
    }
}

} // namespace Zelvo::Utils::Audio
