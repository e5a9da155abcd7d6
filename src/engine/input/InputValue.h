#pragma once

#include "base/geometry/Geometry.h"

#include <stdexcept>
#include <variant>

namespace Zelvo::Engine {

/// A malformed action, binding or path, a name that nothing has, or a value of the wrong kind.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How far a control must be moved to count as pressed.
inline constexpr float DefaultPressPoint = 0.5f;

/// What a control or an action reads. A button is a number from 0 to 1. The default is nothing, which reads as the
/// resting value of any kind.
class InputValue {
public:
    InputValue() = default;
    InputValue(bool isPressed) : _value(isPressed ? 1.0f : 0.0f) {}
    InputValue(float value) : _value(value) {}
    InputValue(int value) : _value(value) {}
    InputValue(Vector2 value) : _value(value) {}
    InputValue(Vector3 value) : _value(value) {}
    InputValue(Quaternion value) : _value(value) {}

    /// T is bool, float, int, Vector2, Vector3 or Quaternion. Any value reads as a bool (whether it is pressed), and
    /// the numbers as each other; any other mismatch throws InputError.
    template <class T>
    T As() const;
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_value);
    }
    /// As a value of the other's kind.
    InputValue Like(const InputValue& other) const;

    /// How far it is from rest. A rotation is 0 or 1.
    float Magnitude() const;
    bool operator==(const InputValue&) const = default;

private:
    std::variant<std::monostate, float, int, Vector2, Vector3, Quaternion> _value;
};

template <>
bool InputValue::As<bool>() const;

} // namespace Zelvo::Engine
