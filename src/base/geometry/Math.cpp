/*
 * Steps, wraps, compares and converts single numbers.
 */
#include "base/geometry/Math.h"

#include <algorithm>

namespace Zelvo {

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

// For -30 and a length of 360 the floor is -1, which gives 330. The clamp catches rounding past
// either end.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0.0f, length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The second bound takes over near 0, where the relative one shrinks to nothing and even 0 and
    // 0 would differ.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), SmallestPositiveFloat * 8);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through Clamp, and converting it to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace Zelvo
