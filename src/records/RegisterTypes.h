#pragma once

#include "engine/Engine.h"

namespace Zelvo::Records {

/// An application that adds these also needs content/records among its content folders.
void RegisterTypes(TypeRegistry& types);

} // namespace Zelvo::Records
