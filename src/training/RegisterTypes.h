/*
 * Declares the single entry point that fills a type registry, together with the per-topic
 * functions that its body calls.
 */
#pragma once

#include "engine/Engine.h"

namespace Zelvo::Training {

// A new topic needs a declaration below, a definition in its folder and a call in this function's
// body. Without the call everything still compiles and links, but the topic's types are not
// registered from here.
void RegisterTypes(TypeRegistry& types);

// Its parts, each in the RegisterTypes.cpp of a topic folder.
void RegisterDataTypes(TypeRegistry& types);
void RegisterDebuggingTypes(TypeRegistry& types);
void RegisterDialogueTypes(TypeRegistry& types);
void RegisterFaderTypes(TypeRegistry& types);
void RegisterFeedbackTypes(TypeRegistry& types);
void RegisterMathTypes(TypeRegistry& types);
void RegisterMotionTypes(TypeRegistry& types);
void RegisterObjectSwitchTypes(TypeRegistry& types);
void RegisterPipelineTypes(TypeRegistry& types);
// Defined in the animation folder; the similarly named RegisterAnimationTypes comes from the
// engine.
void RegisterPlaybackTypes(TypeRegistry& types);
void RegisterQuestionTypes(TypeRegistry& types);
void RegisterRigTypes(TypeRegistry& types);
void RegisterSensorTypes(TypeRegistry& types);
void RegisterSoundTypes(TypeRegistry& types);
void RegisterSpawningTypes(TypeRegistry& types);
void RegisterSpeechTypes(TypeRegistry& types);
void RegisterTimerTypes(TypeRegistry& types);
void RegisterTransformTypes(TypeRegistry& types);
void RegisterVisualTypes(TypeRegistry& types);
void RegisterWatcherTypes(TypeRegistry& types);
void RegisterWiringTypes(TypeRegistry& types);

} // namespace Zelvo::Training
