#pragma once

// The names of a scoped enumeration's values, taken from the compiler so that nobody lists them twice.

#include "base/text/Parse.h"
#include "base/text/Text.h"

#include <array>
#include <span>
#include <utility>

namespace Zelvo {

struct EnumEntry {
    int value;
    std::string_view name; ///< Empty for a value without one.
};

/// The values that may have a name. Specialise it for an enumeration that has others.
template <class E>
struct EnumValues {
    using List = std::make_integer_sequence<int, 33>;
};

template <auto Value>
constexpr std::string_view NameOfEnumValue() {
    // "... [Value = Zelvo::Colour::Red]", or "... [Value = (Zelvo::Colour)7]" for one without a name.
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? "" : name.substr(0, name.size() - 1);
}

template <class E>
inline constexpr auto EnumEntries = []<int... Value>(std::integer_sequence<int, Value...>) {
    return std::array{EnumEntry{Value, NameOfEnumValue<static_cast<E>(Value)>()}...};
}(typename EnumValues<E>::List());

std::string EnumNameIn(std::span<const EnumEntry> entries, int value);
std::optional<int> ParseEnumIn(std::span<const EnumEntry> entries, std::string_view text);

/// The number, for a value that has no name.
template <class E>
std::string EnumName(E value) {
    return EnumNameIn(EnumEntries<E>, static_cast<int>(value));
}

/// By name ignoring case, or by any number.
template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<int> value = ParseEnumIn(EnumEntries<E>, text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace Zelvo
