#pragma once

#include "engine/audio/AudioClip.h"

namespace Zelvo::Utils::Audio {

/// The sound effects of the content's "SFX" folder, by name, loaded on first use. Deprecated, with AudioFarm.
class ClipManager {
public:
    static constexpr std::string_view clipFolder = "SFX";

    /// With `partialId`, the first in load order whose name contains the id, even where a later one equals it.
    static Ref<AudioClip> GetClip(const std::string& id, bool partialId);
    /// Leaves out the ids that name no clip.
    static std::vector<Ref<AudioClip>> GetClips(const std::vector<std::string>& ids, bool partialId);

    /// Whether a clip answers to an id. None answers to no id.
    static bool Matches(Ref<AudioClip> clip, const std::string& id, bool partialId);

    ClipManager();

private:
    OrderedMap<std::string, Ref<AudioClip>> clips;
};

} // namespace Zelvo::Utils::Audio
