#pragma once

// What variables, references and links need to know of the values that they hold.

#include "engine/Engine.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Lists, dictionaries and records are held by shared pointer: they may be none, and they compare by identity.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

/// Whether writing `b` over `a` changes nothing. Unlike with ==, NaN is the same as NaN.
template <class T>
bool IsSameValue(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

template <class T>
bool IsNone(const T& value) {
    if constexpr (requires { value.has_value(); } || requires { !value&& value == nullptr; }) {
        return !value;
    } else {
        return false;
    }
}

/// Whether a value's text depends on nothing but the value, which a copy therefore keeps.
template <class T>
constexpr bool HasOwnText = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, OptionalText> ||
                            std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>;

/// A value as log lines show it: empty for none, and the name of its type where it has no text of its own.
template <class T>
std::string ValueText(const T& value) {
    if (IsNone(value)) return "";
    if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (requires { ToText(value); }) {
        return ToText(value);
    } else if constexpr (requires { value->ToString(); }) {
        return value->ToString();
    } else if constexpr (requires { *value; }) {
        return DottedTypeName(typeid(decltype(*value)));
    } else {
        return DottedTypeName(typeid(T));
    }
}

} // namespace Zelvo::Utils::ScriptableVariables
