#pragma once

#include <vector>

namespace Zelvo {

struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0; ///< Slopes, in value per unit of time.

    bool operator==(const Keyframe&) const = default;
};

/// A cubic Hermite curve through keys that are in the order of their times.
struct Curve {
    std::vector<Keyframe> keys;

    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    /// 3t² − 2t³ between the two.
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    /// Holds the first and the last value outside its keys; 0 without keys.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;
};

} // namespace Zelvo
