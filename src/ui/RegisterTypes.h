#pragma once

#include "engine/Engine.h"

namespace Zelvo::UiKit {

void RegisterTypes(TypeRegistry& types);

} // namespace Zelvo::UiKit
