/*
 * Passes one type registry through the engine's animation, audio, graphics and physics
 * registrations, then the user interface's, then the program's own, topic by topic. Each function
 * called here adds its share to the same registry, so a caller needs just this one call.
 */
#include "training/RegisterTypes.h"

#include "engine/animation/RegisterTypes.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/physics/RegisterTypes.h"
#include "ui/RegisterTypes.h"

namespace Zelvo::Training {

void RegisterTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterGraphicsTypes(types);
    RegisterPhysicsTypes(types);
    // The qualifier is needed: a plain RegisterTypes(types) would find the enclosing function and
    // recurse without end.
    UiKit::RegisterTypes(types);

    RegisterDataTypes(types);
    RegisterDebuggingTypes(types);
    RegisterDialogueTypes(types);
    RegisterFaderTypes(types);
    RegisterFeedbackTypes(types);
    RegisterMathTypes(types);
    RegisterMotionTypes(types);
    RegisterObjectSwitchTypes(types);
    RegisterPipelineTypes(types);
    RegisterPlaybackTypes(types);
    RegisterQuestionTypes(types);
    RegisterRigTypes(types);
    RegisterSensorTypes(types);
    RegisterSoundTypes(types);
    RegisterSpawningTypes(types);
    RegisterSpeechTypes(types);
    RegisterTimerTypes(types);
    RegisterTransformTypes(types);
    RegisterVisualTypes(types);
    RegisterWatcherTypes(types);
    RegisterWiringTypes(types);
}

} // namespace Zelvo::Training
