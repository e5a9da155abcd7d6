/*
 * Declares the call that enters the animation types in a registry.
 */
#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

void RegisterAnimationTypes(TypeRegistry& types);

} // namespace Zelvo::Engine
