#pragma once

#include "engine/animation/Timeline.h"
#include "training/speech/AudioAsset.h"

namespace Zelvo::Utils::Audio {

/// An authoring aid that fills a timeline with spoken lines.
class ScriptableAudioTimelineConfigurator : public Asset {
public:
    static void Describe(Type<ScriptableAudioTimelineConfigurator>& type);

    /// Appends a clip for each asset to the named track, as long as its longest variant so that every language fits.
    void ConfigTimeline();

private:
    std::vector<Ref<AudioAsset>> audioAssets;
    Ref<Timeline> timelineAsset;
    std::string trackListName = "AUDIO_LOC";
    float maxLength = 0; ///< Of the last clip made.
};

} // namespace Zelvo::Utils::Audio
