#include "engine/input/bindings/BindingModifier.h"

#include "base/text/Parse.h"
#include "base/text/Text.h"

#include <fmt/format.h>

namespace Zelvo::Engine {

std::vector<BindingModifier> BindingModifier::ParseList(std::string_view text) {
    std::vector<BindingModifier> modifiers;
    while (!IsBlank(text)) {
        std::size_t end = text.find_first_of(",(");
        if (end != std::string_view::npos && text[end] == '(') end = text.find(',', text.find(')'));
        modifiers.push_back(BindingModifier(Trim(text.substr(0, end))));
        text = end == std::string_view::npos ? "" : text.substr(end + 1);
    }
    return modifiers;
}

BindingModifier::BindingModifier(std::string text) : _text(std::move(text)) {
    const std::size_t open = _text.find('(');
    _name = Trim(_text.substr(0, open));
    if (open == std::string::npos) return;
    if (!_text.ends_with(')')) Refuse("lacks its closing bracket");

    for (const std::string& parameter : Split(_text.substr(open + 1, _text.size() - open - 2), ",")) {
        if (IsBlank(parameter)) continue;
        const std::vector<std::string> sides = Split(parameter, "=");
        std::optional<float> value = ParseFloat(sides.back());
        if (const std::optional<bool> flag = ParseBool(sides.back())) value = *flag ? 1 : 0;
        if (sides.size() != 2 || !value) Refuse("has a parameter that is not name=number");
        _parameters.emplace_back(Trim(sides[0]), *value);
    }
}

bool BindingModifier::Is(std::string_view name) const { return EqualsIgnoreCase(_name, name); }

float BindingModifier::Take(std::string_view parameter, float fallback) {
    const auto found =
        std::ranges::find_if(_parameters, [&](const auto& given) { return EqualsIgnoreCase(given.first, parameter); });
    if (found == _parameters.end()) return fallback;
    const float value = found->second;
    _parameters.erase(found);
    return value;
}

void BindingModifier::RequireNoMore() const {
    if (!_parameters.empty()) Refuse(fmt::format("has no parameter '{}'", _parameters.front().first));
}

void BindingModifier::Refuse(std::string_view reason) const { throw InputError(fmt::format("'{}' {}", _text, reason)); }

} // namespace Zelvo::Engine
