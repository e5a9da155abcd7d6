#pragma once

#include "engine/Engine.h"

namespace Zelvo::Training {

void RegisterTypes(TypeRegistry& types);

// Its parts, each in the RegisterTypes.cpp of a topic folder.
void RegisterDialogueTypes(TypeRegistry& types);
void RegisterFaderTypes(TypeRegistry& types);
void RegisterFeedbackTypes(TypeRegistry& types);
void RegisterMathTypes(TypeRegistry& types);
void RegisterMotionTypes(TypeRegistry& types);
void RegisterPipelineTypes(TypeRegistry& types);
void RegisterPlaybackTypes(TypeRegistry& types);
void RegisterQuestionTypes(TypeRegistry& types);
void RegisterRigTypes(TypeRegistry& types);
void RegisterSoundTypes(TypeRegistry& types);
void RegisterSpawningTypes(TypeRegistry& types);
void RegisterSpeechTypes(TypeRegistry& types);
void RegisterTimerTypes(TypeRegistry& types);
void RegisterTransformTypes(TypeRegistry& types);
void RegisterVisualTypes(TypeRegistry& types);
void RegisterWatcherTypes(TypeRegistry& types);

} // namespace Zelvo::Training
