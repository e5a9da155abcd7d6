#pragma once

#include "engine/animation/Timeline.h"
#include "training/speech/AudioTranslator.h"

namespace Zelvo::Utils::Audio {

/// A timeline track of spoken lines.
class ScriptableAudioTrackAsset : public TimelineTrack {};

/// One spoken line of a timeline, for the AudioTranslator on the timeline's owner to play.
class ScriptableAudioPlayableAsset : public ClipContent {
public:
    static void Describe(Type<ScriptableAudioPlayableAsset>& type);

    std::unique_ptr<ClipBehaviour> CreateBehaviour(SceneObject& owner) const override;

    Ref<AudioAsset> audioAsset;
};

/// Speaks a line when its clip starts; without a translator, it is silent.
class ScriptableAudioPlayableBehaviour : public ClipBehaviour {
public:
    ScriptableAudioPlayableBehaviour(Ref<AudioTranslator> audioTranslator, Ref<AudioAsset> audioAsset)
        : _audioTranslator(audioTranslator), _audioAsset(audioAsset) {}

    void OnClipStart() override;

private:
    Ref<AudioTranslator> _audioTranslator;
    Ref<AudioAsset> _audioAsset;
};

} // namespace Zelvo::Utils::Audio
