/*
 * Declares the call that enters the audio types in a registry.
 */
#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

void RegisterAudioTypes(TypeRegistry& types);

} // namespace Zelvo::Engine
