#pragma once

#include "engine/Engine.h"

namespace Zelvo::Services {

void RegisterTypes(TypeRegistry& types);

} // namespace Zelvo::Services
