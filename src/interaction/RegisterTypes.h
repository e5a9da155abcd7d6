/*
 * Declares the single call that registers the whole interaction layer.
 */
#pragma once

#include "engine/Engine.h"

namespace Zelvo::Interaction {

void RegisterTypes(TypeRegistry& types);

} // namespace Zelvo::Interaction
