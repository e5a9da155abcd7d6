/*
 * Fills a map from clip name to clip when constructed, and answers the static lookups from one
 * shared instance. GetClips resolves each id through GetClip, which walks the map and leaves the
 * test to Matches.
 */
#include "training/audio/ClipManager.h"

#include "base/text/Text.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Audio {

ClipManager::ClipManager() {
    for (const Ref<AudioClip>& clip : App().Assets().LoadAll<AudioClip>(clipFolder)) {
        // The first clip loaded under a name keeps it; a later one is logged and left out.
        if (clips.Contains(clip->Name())) {
            DebugManager::LogError("[ClipManager Error] Duplicate Audio Clip! ---> " + clip->Name());
        } else {
            clips.Add(clip->Name(), clip);
        }
    }
}

Ref<AudioClip> ClipManager::GetClip(const std::string& id, bool partialId) {
    for (const auto& [name, clip] : App().Shared<ClipManager>().clips) {
        if (Matches(clip, id, partialId)) return clip;
    }
    return {};
}

std::vector<Ref<AudioClip>> ClipManager::GetClips(const std::vector<std::string>& ids, bool partialId) {
    std::vector<Ref<AudioClip>> found;
    // The result follows the order of the ids, and an id given twice yields its clip twice.
    for (const std::string& id : ids) {
        if (const Ref<AudioClip> clip = GetClip(id, partialId)) found.push_back(clip);
    }
    return found;
}

bool ClipManager::Matches(Ref<AudioClip> clip, const std::string& id, bool partialId) {
    return clip && (partialId ? Contains(clip->Name(), id) : clip->Name() == id);
}

} // namespace Zelvo::Utils::Audio
