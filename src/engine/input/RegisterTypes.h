/*
 * Declares the call that registers input types and their importer.
 */
#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

void RegisterInputTypes(TypeRegistry& types);

} // namespace Zelvo::Engine
