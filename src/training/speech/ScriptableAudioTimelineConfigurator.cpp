/*
 * Builds timeline clips from a list of audio assets, one after another on a single track that is
 * found by name or created when absent.
 */
#include "training/speech/ScriptableAudioTimelineConfigurator.h"

#include "training/speech/ScriptableAudioPlayableAsset.h"

namespace Zelvo::Utils::Audio {

void ScriptableAudioTimelineConfigurator::Describe(Type<ScriptableAudioTimelineConfigurator>& type) {
    using Self = ScriptableAudioTimelineConfigurator;
    type.Field("audioAssets", &Self::audioAssets)
        .Field("timelineAsset", &Self::timelineAsset)
        .Field("trackListName", &Self::trackListName)
        .Field("maxLength", &Self::maxLength)
        .Operation("ConfigTimeline", &Self::ConfigTimeline);
}

void ScriptableAudioTimelineConfigurator::ConfigTimeline() {
    for (const Ref<AudioAsset>& audioAsset : audioAssets) {
        // Starting again from 0 keeps a long line from stretching the ones after it. Variants of
        // 2.5 and 3.1 seconds give 3.1; an asset without clips gives 0.
        maxLength = 0;
        for (const Ref<AudioClip>& variant : audioAsset->Clips()) {
            if (variant) maxLength = std::max(maxLength, variant->Length());
        }
        auto line = std::make_shared<ScriptableAudioPlayableAsset>();
        line->audioAsset = audioAsset;

        // The first asset may create the track, and the later ones then find it. Running the
        // operation again finds it too, and adds another set of clips behind the first.
        std::shared_ptr<TimelineTrack> track = timelineAsset->FindTrack(trackListName);
        if (!track) track = timelineAsset->CreateTrack<ScriptableAudioTrackAsset>(trackListName);
        TimelineClip& clip = track->CreateClip(std::move(line));
        clip.displayName = audioAsset->Name();
        clip.duration = maxLength;
    }
}

} // namespace Zelvo::Utils::Audio
