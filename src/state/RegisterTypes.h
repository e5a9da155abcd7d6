#pragma once

#include "engine/Engine.h"

namespace Zelvo::State {

void RegisterTypes(TypeRegistry& types);

} // namespace Zelvo::State
