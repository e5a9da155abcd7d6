#pragma once

// Arithmetic in 32-bit floats that is defined for every input.

#include <cmath>
#include <limits>
#include <numbers>

namespace Zelvo {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float SmallestPositiveFloat = std::numeric_limits<float>::denorm_min();

/// Tests `min` first, so it is defined when `min` exceeds `max`. NaN passes through.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// From 0 to 1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// 1 for 0.
constexpr float Sign(float value) { return value >= 0 ? 1 : -1; }

float MoveTowards(float from, float to, float maxStep);
/// The remainder that is never negative: from 0 to `length`.
float Repeat(float value, float length);
/// The shortest turn, in degrees, above -180 and up to 180.
float DeltaAngle(float from, float to);
/// Equal to one part in a million.
bool Approximately(float a, float b);

// NaN gives 0, and what does not fit gives the nearest int that does. Halves round to the even neighbour.
int TruncateToInt(double value);
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

/// With 32-bit wrap-around.
constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

} // namespace Zelvo
