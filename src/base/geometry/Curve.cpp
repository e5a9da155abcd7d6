/*
 * Builds two-key curves and evaluates a list of keys by cubic Hermite interpolation between the
 * two around the time.
 */
#include "base/geometry/Curve.h"

#include <algorithm>

namespace Zelvo {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents default to 0, so the curve leaves and arrives level: a quarter of the way from
    // 0 to 1 gives 0.15625.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Strictly later, so with sorted keys the one before is at or before `time`, and `span` is not
    // 0 even when two keys share a time.
    const auto next = std::ranges::find_if(keys, [&](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe &a = *std::prev(next), &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (3 * t2 - 2 * t3) * b.value +
           (t3 - t2) * span * b.inTangent;
}

} // namespace Zelvo
