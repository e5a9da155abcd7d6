#pragma once

// Each parser takes the whole text, blanks around it aside, and gives none for anything else or for an overflow.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zelvo {

/// "True" or "False", in any case.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// With a point and an optional exponent; also "NaN", "Infinity" and "-Infinity".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace Zelvo
