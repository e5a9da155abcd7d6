/*
 * Formats colours as rich-text markup, and moves an exception walk from one exception to the one
 * nested in it.
 */
#include "state/helpers/Extensions.h"

namespace Zelvo::Utils::Extensions {

std::string StringExtensions::ColorHexFromSceneColor(Color color) {
    // Clamping first keeps each channel to two hex digits: 1.5 gives FF and -0.2 gives 00.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string StringExtensions::AddColor(std::string_view text, Color color) {
    return fmt::format("<color={}>{}</color>", ColorHexFromSceneColor(color), text);
}

namespace ExceptionExtensions {

ExceptionChain ExceptionChain::begin() const {
    if (!_current) throw std::invalid_argument("Value cannot be null. (Parameter 'ex')");
    return *this;
}

ExceptionChain& ExceptionChain::operator++() {
    try {
        // An exception_ptr reveals its type only when rethrown. One without a nested exception
        // ends the walk.
        std::rethrow_exception(_current);
    } catch (const std::nested_exception& outer) {
        _current = outer.nested_ptr();
    } catch (...) {
        _current = nullptr;
    }
    return *this;
}

} // namespace ExceptionExtensions

} // namespace Zelvo::Utils::Extensions
