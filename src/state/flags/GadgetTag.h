#pragma once

#include "engine/Engine.h"

namespace Zelvo::XRInteractionSystem::Gadgets {

/// A tag whose identity is its meaning: two are equal only when they are the same asset.
class GadgetTag : public Asset {};

} // namespace Zelvo::XRInteractionSystem::Gadgets

namespace Zelvo {
using XRInteractionSystem::Gadgets::GadgetTag;
}
