/*
 * Adds the speech assets and components, and the timeline types that play them, to the registry
 * that the caller passes in.
 */
#include "training/RegisterTypes.h"

#include "training/speech/AudioLanguageOrder.h"
#include "training/speech/ScriptableAudioPlayableAsset.h"
#include "training/speech/ScriptableAudioTimelineConfigurator.h"

namespace Zelvo::Training {

void RegisterSpeechTypes(TypeRegistry& types) {
    using namespace Utils::Audio;

    // AudioLanguageOrder needs its full name because it lives outside the namespace opened above.
    types.Add<AudioAsset, AudioPlayer, AudioTranslator, ZelvoXRTemplate::Utils::AudioLanguageOrder>();
    types.Add<ScriptableAudioTrackAsset, ScriptableAudioPlayableAsset, ScriptableAudioTimelineConfigurator>();
}

} // namespace Zelvo::Training
