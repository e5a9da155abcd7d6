#pragma once

// The text form of each kind of value, the same in every locale.

#include "base/geometry/Color.h"
#include "base/geometry/Geometry.h"
#include "base/text/Text.h"

#include <cstdint>
#include <variant>

namespace Zelvo {

/// "True" or "False".
std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(std::int64_t value);
std::string ToText(std::size_t value);
/// The shortest that reads back: "2", "0.1", "1E-05", "NaN", "-Infinity".
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(const char* text) { return text; }
inline std::string ToText(const std::string& text) { return text; }
/// Empty for none.
inline std::string ToText(const OptionalText& text) { return text.value_or(""); }
/// "(1.00, 2.50, -3.00)"
std::string ToText(Vector3 value);
std::string ToText(Vector2 value);
/// "(x, y, z, w)" with five decimals.
std::string ToText(Quaternion value);
/// "RGBA(1.000, 0.500, 0.000, 1.000)"
std::string ToText(Color value);
/// A pointer is not a bool.
std::string ToText(const void*) = delete;

/// "3.14" for two decimals. Never "-0.00".
std::string ToFixed(double value, int decimals);
/// "007" for three digits; the sign does not count as one.
std::string ToPadded(std::int64_t value, int digits);

using FormatArgument = std::variant<int, std::int64_t, float, double, std::string>;

/// Fills a format that comes from a setting or a translation: "{0}", "{1:00}", "{0:0.0}", "{0:F2}", "{0:D3}", with
/// "{{" and "}}" for braces. Throws std::invalid_argument for a malformed one, or one that lacks an argument.
std::string FormatPositional(std::string_view format, const std::vector<FormatArgument>& arguments);

} // namespace Zelvo
