/*
 * Declares the call that registers the XR types and their groundwork.
 */
#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

void RegisterXrTypes(TypeRegistry& types);

} // namespace Zelvo::Engine
