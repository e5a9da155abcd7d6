/*
 * Links a timeline clip to translated speech: CreateBehaviour looks up the translator on the owner
 * and passes it on with the asset, and the behaviour uses both when the clip starts.
 */
#include "training/speech/ScriptableAudioPlayableAsset.h"

namespace Zelvo::Utils::Audio {

void ScriptableAudioPlayableAsset::Describe(Type<ScriptableAudioPlayableAsset>& type) {
    type.Base<ClipContent>().Field("audioAsset", &ScriptableAudioPlayableAsset::audioAsset);
}

std::unique_ptr<ClipBehaviour> ScriptableAudioPlayableAsset::CreateBehaviour(SceneObject& owner) const {
    DebugManager::LogError(owner.Name());
    const Ref<AudioTranslator> translator = owner.GetComponent<AudioTranslator>();
    // A missing translator is logged but does not prevent the behaviour; OnClipStart tests for it.
    if (!translator) DebugManager::Log("Missing audiotranslator in timeline!", owner);
    return std::make_unique<ScriptableAudioPlayableBehaviour>(translator, audioAsset);
}

void ScriptableAudioPlayableBehaviour::OnClipStart() {
    if (_audioTranslator) _audioTranslator->PlayTranslatedAudioAsset(_audioAsset);
}

} // namespace Zelvo::Utils::Audio
