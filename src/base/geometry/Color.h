/*
 * Holds a colour as four floats, with named constants and arithmetic that works on each part,
 * alpha included. The operators do not clamp, so a product may leave the range from 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Zelvo {

/// Each part from 0 to 1, not premultiplied. The default is Clear.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    // Only declared here, since Color is incomplete inside its own definition; the constexpr
    // definitions follow the struct.
    static const Color Clear, Black, White, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    /// "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too: White * 0.5f is (0.5, 0.5, 0.5, 0.5).
    constexpr Color operator*(float factor) const { return *this * Color{factor, factor, factor, factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::Clear{0, 0, 0, 0}, Color::Black{0, 0, 0, 1}, Color::White{1, 1, 1, 1};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1}, Color::Red{1, 0, 0, 1}, Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1}, Color::Yellow{1, 0.92f, 0.016f, 1}, Color::Cyan{0, 1, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1, 1};

/// Clamps `t`.
Color Lerp(Color from, Color to, float t);

} // namespace Zelvo
