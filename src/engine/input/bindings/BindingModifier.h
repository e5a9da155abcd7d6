#pragma once

#include "engine/input/InputValue.h"

#include <optional>
#include <string>
#include <vector>

namespace Zelvo::Engine {

/// An interaction or a processor as it is written: `Name` or `Name(parameter=value,...)`. Names ignore case, and
/// whatever is wrong throws InputError.
class BindingModifier {
public:
    /// From a list separated by commas.
    static std::vector<BindingModifier> ParseList(std::string_view text);

    bool Is(std::string_view name) const;
    /// "true" is 1 and "false" 0.
    float Take(std::string_view parameter, float fallback);
    /// Throws if a parameter has not been taken.
    void RequireNoMore() const;
    [[noreturn]] void Refuse(std::string_view reason) const;

private:
    explicit BindingModifier(std::string text);

    std::string _text, _name;
    std::vector<std::pair<std::string, float>> _parameters;
};

} // namespace Zelvo::Engine
