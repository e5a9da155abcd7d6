#pragma once

#include "engine/Engine.h"

namespace Zelvo::Training {

void RegisterTypes(TypeRegistry& types);

// Its parts, each in the RegisterTypes.cpp of a topic folder.
void RegisterMathTypes(TypeRegistry& types);
void RegisterMotionTypes(TypeRegistry& types);
void RegisterRigTypes(TypeRegistry& types);

} // namespace Zelvo::Training
