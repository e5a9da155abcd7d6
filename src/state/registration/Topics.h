#pragma once

#include "engine/Engine.h"

namespace Zelvo::State {

// The pieces of RegisterTypes, in files of their own so that they compile side by side.
void RegisterVariables(TypeRegistry& types);
void RegisterConditions(TypeRegistry& types);
void RegisterSetsAndPlugins(TypeRegistry& types);
void RegisterWiring(TypeRegistry& types);
void RegisterRelays(TypeRegistry& types);
void RegisterActions(TypeRegistry& types);
void RegisterDisplays(TypeRegistry& types);

} // namespace Zelvo::State
