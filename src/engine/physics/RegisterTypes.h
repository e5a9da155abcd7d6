/*
 * Declares the call that registers the physics component types.
 */
#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace Zelvo::Engine
