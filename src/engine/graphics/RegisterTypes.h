/*
 * Declares the call that registers graphics types and picture importers.
 */
#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

void RegisterGraphicsTypes(TypeRegistry& types);

} // namespace Zelvo::Engine
