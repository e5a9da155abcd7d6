#include "base/text/Parse.h"

#include "base/text/Text.h"

#include <charconv>
#include <cmath>

namespace Zelvo {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = WithoutBlanks(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) && text != "NaN" && text != "Infinity" && text != "-Infinity") return std::nullopt;
    return value;
}

} // namespace

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(WithoutBlanks(text), "true")) return true;
    if (EqualsIgnoreCase(WithoutBlanks(text), "false")) return false;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

} // namespace Zelvo
