#pragma once

#include <string>

namespace Zelvo::Engine {

struct ShapingOptions {
    bool farsi = true;           ///< Off, the Persian yeh and keheh become the Arabic yeh and kaf.
    bool fixTextTags = false;    ///< Keeps rich-text tags whole, so that they work once the result is reversed.
    bool preserveNumbers = true; ///< Off, digits become Arabic-Indic ones, or Persian ones with `farsi`.
};

/// Joins Arabic letters into their contextual forms, and orders the characters as they stand from left to right on a
/// right-to-left line, the last line first. Latin words and numbers keep their own order.
/// A Text shows the result as it is; or reversed, with its right-to-left flag set.
std::string ShapeArabic(std::string_view text, const ShapingOptions& options = {});

/// By code point.
std::string ReverseCharacters(std::string_view text);
/// Whether it holds letters in their contextual forms, as only ShapeArabic gives them.
bool IsShapedArabic(std::string_view text);

} // namespace Zelvo::Engine
