/*
 * Shuffles poses in place by the Fisher-Yates method: each pass settles the last open place with a
 * random draw from the open ones, itself included.
 */
#include "training/motion/PositionShuffler.h"

namespace Zelvo::Utils::Movement {

void PositionShuffler::Shuffle(const std::vector<Ref<Transform>>& transforms) {
    // Lists of 0 or 1 need no draw. Three objects take draws from 3 and then 2, which gives 3 * 2
    // = 6 equally likely orders.
    for (std::size_t left = transforms.size(); left > 1; --left) {
        Transform& drawn = *transforms[static_cast<std::size_t>(App().GetRandom().Index(left))];
        Transform& last = *transforms[left - 1];
        // Copied first, because the next call overwrites the drawn object's pose.
        const Vector3 position = drawn.Position();
        const Quaternion rotation = drawn.Rotation();
        drawn.SetPositionAndRotation(last.Position(), last.Rotation());
        last.SetPositionAndRotation(position, rotation);
    }
}

} // namespace Zelvo::Utils::Movement
