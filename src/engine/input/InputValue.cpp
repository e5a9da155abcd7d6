/*
 * Converts input values between kinds and measures how far they are from rest. Reading as a bool
 * goes through Magnitude, which itself reads the value by its own kind or as a float.
 */
#include "engine/input/InputValue.h"

#include "base/geometry/Math.h"

namespace Zelvo::Engine {

template <>
bool InputValue::As<bool>() const {
    // Length decides for vectors: (0.3, 0.3) is about 0.42 long and does not count as pressed.
    return Magnitude() >= DefaultPressPoint;
}

template <class T>
T InputValue::As() const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    if (Is<std::monostate>()) return T();
    if constexpr (std::is_same_v<T, float>) {
        if (Is<int>()) return static_cast<float>(std::get<int>(_value));
    } else if constexpr (std::is_same_v<T, int>) {
        if (Is<float>()) return RoundToInt(std::get<float>(_value));
    }
    throw InputError("An input value was taken for one of another kind.");
}

// The template's body is in this file alone, so a further kind needs its own line here for other
// files to link.
template int InputValue::As<int>() const;
template float InputValue::As<float>() const;
template Vector2 InputValue::As<Vector2>() const;
template Vector3 InputValue::As<Vector3>() const;
template Quaternion InputValue::As<Quaternion>() const;

InputValue InputValue::Like(const InputValue& other) const {
    // Uses the other value for its type alone: 1 like 0.5f becomes 1.0f. If the other is nothing,
    // this value stays as it is.
    const auto convert = [this]<class T>(const T&) -> InputValue {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return *this;
        } else {
            return As<T>();
        }
    };
    return std::visit(convert, other._value);
}

float InputValue::Magnitude() const {
    if (Is<Vector2>()) return glm::length(As<Vector2>());
    if (Is<Vector3>()) return glm::length(As<Vector3>());
    if (Is<Quaternion>()) return As<Quaternion>() == Quaternion() ? 0 : 1;
    // Serves both kinds of number, and nothing, which reads as 0.
    return std::abs(As<float>());
}

} // namespace Zelvo::Engine
