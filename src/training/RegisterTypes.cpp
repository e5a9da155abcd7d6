#include "training/RegisterTypes.h"

#include "engine/animation/RegisterTypes.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"
#include "services/RegisterTypes.h"
#include "state/RegisterTypes.h"

namespace Zelvo::Training {

void RegisterTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterGraphicsTypes(types);
    RegisterUiTypes(types);
    State::RegisterTypes(types);
    Services::RegisterTypes(types);

    RegisterMathTypes(types);
    RegisterMotionTypes(types);
    RegisterPipelineTypes(types);
    RegisterPlaybackTypes(types);
    RegisterRigTypes(types);
    RegisterSoundTypes(types);
    RegisterSpawningTypes(types);
    RegisterSpeechTypes(types);
    RegisterTransformTypes(types);
    RegisterVisualTypes(types);
    RegisterWatcherTypes(types);
}

} // namespace Zelvo::Training
