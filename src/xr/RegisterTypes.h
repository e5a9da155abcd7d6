#pragma once

#include "engine/Engine.h"

namespace Zelvo::Xr {

/// Also adds the OpenXR features, ahead of the first scene. The default input actions are in content/xr.
void RegisterTypes(TypeRegistry& types);

} // namespace Zelvo::Xr
