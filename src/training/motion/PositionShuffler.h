#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Movement {

/// Deals the world poses of some objects out among them, every order being as likely as any other.
struct PositionShuffler {
    static void Shuffle(const std::vector<Ref<Transform>>& transforms);
};

} // namespace Zelvo::Utils::Movement
