#pragma once

#include "engine/ui/events/Keys.h"

struct SDL_Keysym;

namespace Zelvo::Windowing {

/// By what the key is marked with; on a layout without Latin letters, by its place. None for a key that we do not know.
Key KeyOf(const SDL_Keysym& symbol);

} // namespace Zelvo::Windowing
