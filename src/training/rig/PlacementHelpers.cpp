/*
 * Small components that place objects: one swings, one shuffles poses and one changes its parent
 * after a wait.
 */
#include "training/rig/PlacementHelpers.h"

#include "training/motion/PositionShuffler.h"

namespace Zelvo::Utils {

void SinusoidalYRotation::OnPhysicsStep() {
    const Quaternion rotation = GetTransform().LocalRotation();
    // The phase comes from the clock and not from a running sum, so no error builds up. A full
    // swing takes 2π/5, about 1.26 seconds, and the first peak comes at about 0.31.
    const auto swing = static_cast<float>(std::sin(5 * App().GetClock().Time()));
    GetTransform().SetLocalEulerAngles({rotation.x, range * swing, rotation.z});
}

void LocationShuffler::Describe(Type<LocationShuffler>& type) {
    type.Field("transforms", &LocationShuffler::transforms).Operation("Shuffle", &LocationShuffler::Shuffle);
}

void LocationShuffler::Shuffle() { Movement::PositionShuffler::Shuffle(transforms); }

void ChangeParentOnStart::Describe(Type<ChangeParentOnStart>& type) {
    type.Field("newParent", &ChangeParentOnStart::newParent)
        .Field("secondsOfWaiting", &ChangeParentOnStart::secondsOfWaiting);
}

Routine ChangeParentOnStart::ChangeParent() {
    co_await Seconds(secondsOfWaiting);
    GetTransform().SetParent(newParent);
}

} // namespace Zelvo::Utils
