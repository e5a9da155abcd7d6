#include "base/text/Format.h"

#include "base/text/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zelvo {
namespace {

constexpr int MaxDigits = 99;

template <class Real>
std::string Shortest(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

std::string Tuple(std::initializer_list<float> parts, int decimals) {
    std::vector<std::string> texts;
    for (const float part : parts) texts.push_back(ToFixed(part, decimals));
    return "(" + Join(texts, ", ") + ")";
}

std::string PadDigits(std::string number, int digits) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    const auto have = static_cast<int>(std::min(number.find('.'), number.size()) - first);
    return number.insert(first, std::clamp(digits, have, std::max(have, MaxDigits)) - have, '0');
}

/// A picture such as "00" or "0.0#": a 0 always shows a digit, a # only one that matters.
std::string ToPicture(double value, std::string_view picture) {
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    std::string text = ToFixed(value, static_cast<int>(fraction.size()));
    for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && text.ends_with('0'); --optional)
        text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return PadDigits(text, static_cast<int>(std::ranges::count(whole, '0')));
}

[[noreturn]] void Refuse() { throw std::invalid_argument("Input string was not in a correct format."); }

std::string Styled(const std::string& text, std::string_view) { return text; }

template <class Number>
std::string Styled(Number value, std::string_view style) {
    const auto real = static_cast<double>(value);
    if (style.empty() || !std::isfinite(real)) return ToText(value);
    if (style.find_first_not_of("0#.") == std::string_view::npos) return ToPicture(real, style);
    const std::optional<int> digits = ParseInt(style.substr(1));
    if (style.size() > 1 && !digits) Refuse();
    if (style[0] == 'F' || style[0] == 'f') return ToFixed(real, digits.value_or(2));
    if ((style[0] == 'D' || style[0] == 'd') && std::is_integral_v<Number>)
        return PadDigits(ToText(value), digits.value_or(1));
    Refuse();
}

std::string Placeholder(std::string_view inside, const std::vector<FormatArgument>& arguments) {
    const std::string_view number = inside.substr(0, inside.find(':'));
    const int index = ParseInt(number).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) Refuse();
    const std::string_view style = inside.substr(std::min(number.size() + 1, inside.size()));
    return std::visit([&](const auto& value) { return Styled(value, style); }, arguments[index]);
}

} // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(int value) { return std::to_string(value); }
std::string ToText(std::int64_t value) { return std::to_string(value); }
std::string ToText(std::size_t value) { return std::to_string(value); }
std::string ToText(float value) { return Shortest(value); }
std::string ToText(double value) { return Shortest(value); }
std::string ToText(Vector3 value) { return Tuple({value.x, value.y, value.z}, 2); }
std::string ToText(Vector2 value) { return Tuple({value.x, value.y}, 2); }
std::string ToText(Quaternion value) { return Tuple({value.x, value.y, value.z, value.w}, 5); }
std::string ToText(Color value) { return "RGBA" + Tuple({value.r, value.g, value.b, value.a}, 3); }

std::string ToFixed(double value, int decimals) {
    if (!std::isfinite(value)) return ToText(value);
    std::string text = fmt::format("{:.{}f}", value, std::clamp(decimals, 0, MaxDigits));
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string ToPadded(std::int64_t value, int digits) { return PadDigits(ToText(value), digits); }

std::string FormatPositional(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string text;
    while (!format.empty()) {
        std::size_t used = 1;
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format[0];
            used = 2;
        } else if (format[0] == '{' && Contains(format, "}")) {
            used = format.find('}') + 1;
            text += Placeholder(format.substr(1, used - 2), arguments);
        } else if (format[0] == '{' || format[0] == '}') {
            Refuse();
        } else {
            text += format[0];
        }
        format.remove_prefix(used);
    }
    return text;
}

} // namespace Zelvo
